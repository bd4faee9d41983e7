<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>DevOp</name>
    <message>
        <source>Kv23 send DAC Data.</source>
        <translation>Kv23 send DAC Data.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>DevOp构造函数的sysParam不能为空</source>
        <translation>DevOp yapıcısında sysParam boş olamaz</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>当前行数:%1  冗点数:%2,冗点数过多,请修改您的配置!!</source>
        <translation>Mevcut satır: %1  Fazla nokta: %2. Fazla nokta çok, lütfen ayarlarınızı değiştirin!!</translation>
    </message>
    <message>
        <source>字高太小或是高压包数据未初始化，您当前错误将忽略所有高压错误</source>
        <translation>Karakter yüksekliği çok küçük veya HV modülü verisi başlatılmamış; tüm HV hataları yok sayılacak</translation>
    </message>
    <message>
        <source>字高超出范围</source>
        <translation>Karakter yüksekliği aralık dışında</translation>
    </message>
    <message>
        <source>在同步计米的情况下无打印串或显示区域为零</source>
        <translation>Enkoder metrajında baskı metni yok veya görüntü alanı sıfır</translation>
    </message>
    <message>
        <source>在同步计米的情况下喷印同步脉冲数过多，请检查你的配置</source>
        <translation>Enkoder metrajında baskı başına senkron darbe sayısı çok fazla, ayarlarınızı kontrol edin</translation>
    </message>
    <message>
        <source>喷印字符串太短，请增加字符串长度或在打印设置中减少喷印长度</source>
        <translation>Baskı metni çok kısa. Metni uzatın veya Baskı Ayarları&apos;nda baskı uzunluğunu azaltın</translation>
    </message>
    <message>
        <source>喷印长度太短，请减少字符串长度或在打印设置中增加喷印长度</source>
        <translation>Baskı uzunluğu çok kısa. Metni kısaltın veya Baskı Ayarları&apos;nda baskı uzunluğunu artırın</translation>
    </message>
</context>
<context>
    <name>DialogAuthorization</name>
    <message>
        <source>输入密码</source>
        <translation>Şifre Girin</translation>
    </message>
    <message>
        <source>授权密码:</source>
        <translation>Yetki şifresi:</translation>
    </message>
    <message>
        <source>正在校验…</source>
        <translation>Kontrol ediliyor…</translation>
    </message>
</context>
<context>
    <name>DialogCycleprint</name>
    <message>
        <source>1循环范围:0-</source>
        <translation>1. döngü aralığı: 0-</translation>
    </message>
    <message>
        <source>2循环范围:0-</source>
        <translation>2. döngü aralığı: 0-</translation>
    </message>
    <message>
        <source>3循环范围:0-</source>
        <translation>3. döngü aralığı: 0-</translation>
    </message>
    <message>
        <source>4循环范围:0-</source>
        <translation>4. döngü aralığı: 0-</translation>
    </message>
    <message>
        <source>5循环范围:0-</source>
        <translation>5. döngü aralığı: 0-</translation>
    </message>
    <message>
        <source>6循环范围:0-</source>
        <translation>6. döngü aralığı: 0-</translation>
    </message>
    <message>
        <source>1循环次数:</source>
        <translation>1. döngü sayısı:</translation>
    </message>
    <message>
        <source>2循环次数:</source>
        <translation>2. döngü sayısı:</translation>
    </message>
    <message>
        <source>3循环次数:</source>
        <translation>3. döngü sayısı:</translation>
    </message>
    <message>
        <source>4循环次数:</source>
        <translation>4. döngü sayısı:</translation>
    </message>
    <message>
        <source>5循环次数:</source>
        <translation>5. döngü sayısı:</translation>
    </message>
    <message>
        <source>6循环次数:</source>
        <translation>6. döngü sayısı:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>DialogFileOperation</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>Yerel dosya</translation>
    </message>
    <message>
        <source>U盘文件</source>
        <translation>USB dosyaları</translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation>Dosya sil</translation>
    </message>
    <message>
        <source>删除全部</source>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>从U盘导入</source>
        <translation>USB&apos;den al</translation>
    </message>
    <message>
        <source>导出到U盘</source>
        <translation>USB&apos;ye aktar</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>文件操作</source>
        <translation>Dosya İşlemleri</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>U盘未插入或无法识别,请重新插拔设备!</source>
        <translation>USB bellek takılı değil veya tanınmadı. Lütfen çıkarıp yeniden takın!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>是否确认将所有文件导出到U盘?</source>
        <translation>Tüm dosyalar USB belleğe aktarılsın mı?</translation>
    </message>
    <message>
        <source>成功导出到U盘?</source>
        <translation>USB belleğe aktarıldı mı?</translation>
    </message>
    <message>
        <source>导出到U盘失败!</source>
        <translation>USB belleğe aktarma başarısız!</translation>
    </message>
    <message>
        <source>是否确认从U盘导入所有文件?</source>
        <translation>Tüm dosyalar USB bellekten alınsın mı?</translation>
    </message>
    <message>
        <source>成功从U盘导入?</source>
        <translation>USB bellekten alındı mı?</translation>
    </message>
    <message>
        <source>从U盘导入失败!</source>
        <translation>USB bellekten alma başarısız!</translation>
    </message>
    <message>
        <source>是否确认删除所有文件?</source>
        <translation>Tüm dosyalar silinsin mi?</translation>
    </message>
    <message>
        <source>是否确认删除当前文件?</source>
        <translation>Mevcut dosya silinsin mi?</translation>
    </message>
    <message>
        <source>U盘未插入或U盘根目录下的doc文件夹不存在!</source>
        <translation>USB bellek takılı değil veya kök dizininde &quot;doc&quot; klasörü yok!</translation>
    </message>
</context>
<context>
    <name>DialogFontSize</name>
    <message>
        <source>选择字体大小</source>
        <translation>Font Boyutu Seç</translation>
    </message>
    <message>
        <source>5点(英)</source>
        <translation>5 nokta (Latin)</translation>
    </message>
    <message>
        <source>7点(英)</source>
        <translation>7 nokta (Latin)</translation>
    </message>
    <message>
        <source>9点(中/英)</source>
        <translation>9 nokta (CN/Latin)</translation>
    </message>
    <message>
        <source>12点(中/英)</source>
        <translation>12 nokta (CN/Latin)</translation>
    </message>
    <message>
        <source>16点(中/英)</source>
        <translation>16 nokta (CN/Latin)</translation>
    </message>
    <message>
        <source>24点(中/英)</source>
        <translation>24 nokta (CN/Latin)</translation>
    </message>
    <message>
        <source>32点</source>
        <translation>32 nokta</translation>
    </message>
    <message>
        <source>7点(左横)</source>
        <translation>7 nokta (yan sol)</translation>
    </message>
    <message>
        <source>7点(右横)</source>
        <translation>7 nokta (yan sağ)</translation>
    </message>
    <message>
        <source>9点(左横)</source>
        <translation>9 nokta (yan sol)</translation>
    </message>
    <message>
        <source>9点(右横)</source>
        <translation>9 nokta (yan sağ)</translation>
    </message>
    <message>
        <source>7点(孟加拉)</source>
        <translation>7 nokta (Bengalce)</translation>
    </message>
    <message>
        <source>7点(rf7)</source>
        <translation>7 nokta (rf7)</translation>
    </message>
    <message>
        <source>21点(rf21)</source>
        <translation>21 nokta (rf21)</translation>
    </message>
    <message>
        <source>12点(新罗马)</source>
        <translation>12 nokta (Times)</translation>
    </message>
    <message>
        <source>123456890ABCDEFGWXYZ</source>
        <translation>123456890ABCDEFGWXYZ</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>查字库标识</source>
        <translation>Font kimlikleri</translation>
    </message>
</context>
<context>
    <name>DialogInsertVari</name>
    <message>
        <source>变量插入</source>
        <translation>Değişken Ekle</translation>
    </message>
    <message>
        <source>变量类型</source>
        <translation>Değişken tipi</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>周</source>
        <translation>Hafta</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>Sayaç 1</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>Sayaç 2</translation>
    </message>
    <message>
        <source>DataMatrix</source>
        <translation>DataMatrix</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QRCode</translation>
    </message>
    <message>
        <source>BarCode128</source>
        <translation>BarCode128</translation>
    </message>
    <message>
        <source>随机码1</source>
        <translation>Rastgele kod 1</translation>
    </message>
    <message>
        <source>计数器3</source>
        <translation>Sayaç 3</translation>
    </message>
    <message>
        <source>第XXX天</source>
        <translation>XXX. gün</translation>
    </message>
    <message>
        <source>隐藏变量</source>
        <translation>Gizli değişken</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Son kullanma</translation>
    </message>
    <message>
        <source>生产日期</source>
        <translation>Üretim tarihi</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>数字个数</source>
        <translation>Hane sayısı</translation>
    </message>
    <message>
        <source>1个</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2个</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3个</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4个</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5个</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6个</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7个</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8个</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9个</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10个</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11个</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12个</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13个</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14个</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15个</source>
        <translation>15</translation>
    </message>
</context>
<context>
    <name>DialogLineSpace</name>
    <message>
        <source>选择行间距和字符间距</source>
        <translation>Satır ve Karakter Aralığı</translation>
    </message>
    <message>
        <source>行间距:</source>
        <translation>Satır aralığı:</translation>
    </message>
    <message>
        <source>0个像素</source>
        <translation>0 piksel</translation>
    </message>
    <message>
        <source>1个像素</source>
        <translation>1 piksel</translation>
    </message>
    <message>
        <source>2个像素</source>
        <translation>2 piksel</translation>
    </message>
    <message>
        <source>3个像素</source>
        <translation>3 piksel</translation>
    </message>
    <message>
        <source>4个像素</source>
        <translation>4 piksel</translation>
    </message>
    <message>
        <source>5个像素</source>
        <translation>5 piksel</translation>
    </message>
    <message>
        <source>6个像素</source>
        <translation>6 piksel</translation>
    </message>
    <message>
        <source>7个像素</source>
        <translation>7 piksel</translation>
    </message>
    <message>
        <source>字符间距:</source>
        <translation>Kar. aralığı:</translation>
    </message>
</context>
<context>
    <name>DialogSaveFile</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>Yerel dosya</translation>
    </message>
    <message>
        <source>U盘文件</source>
        <translation>USB dosyaları</translation>
    </message>
    <message>
        <source>预览文件内容：</source>
        <translation>Dosya önizleme:</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>请输入文件名：</source>
        <translation>Dosya adı girin:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>文件名无效,请重新输入!</source>
        <translation>Geçersiz dosya adı, lütfen yeniden girin!</translation>
    </message>
    <message>
        <source>U盘未插入或U盘根目录下的doc文件夹不存在!</source>
        <translation>USB bellek takılı değil veya kök dizininde &quot;doc&quot; klasörü yok!</translation>
    </message>
</context>
<context>
    <name>DialogShowCounter</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>米标显示：</source>
        <translation>Metre:</translation>
    </message>
    <message>
        <source>目前循环范围:</source>
        <translation>Döngü aralığı:</translation>
    </message>
    <message>
        <source>起始:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>米</source>
        <translation>m</translation>
    </message>
    <message>
        <source>结束:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>剩余米数:</source>
        <translation>Kalan metre:</translation>
    </message>
    <message>
        <source>循环次数:</source>
        <translation>Döngü sayısı:</translation>
    </message>
    <message>
        <source>立即重新计米</source>
        <translation>Metrajı yenile</translation>
    </message>
</context>
<context>
    <name>DigitalInput</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>Geri sil</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tümü</translation>
    </message>
</context>
<context>
    <name>DlgInputAddr</name>
    <message>
        <source>VPN地址设置</source>
        <translation>VPN adres ayarı</translation>
    </message>
    <message>
        <source>超级节点地址:</source>
        <translation>Süper düğüm adresi:</translation>
    </message>
    <message>
        <source>本机VPN地址:</source>
        <translation>Yerel VPN adresi:</translation>
    </message>
    <message>
        <source>不填则不变</source>
        <translation>Boş kalırsa değişmez</translation>
    </message>
    <message>
        <source>社区名:</source>
        <translation>Topluluk adı:</translation>
    </message>
    <message>
        <source>密钥:</source>
        <translation>Anahtar:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>VPN设置未能保存</source>
        <translation>VPN ayarları kaydedilemedi</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>未安装VPN地址，VPN未启动</source>
        <translation>VPN adresleri yüklü değil; VPN başlatılmadı.</translation>
    </message>
</context>
<context>
    <name>DlgMutiLanguage</name>
    <message>
        <source>界面语言设置</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Çince</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tayca</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamca</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Farsça</translation>
    </message>
    <message>
        <source>(注意: 选择切换显示语言, 重启后才能生效)</source>
        <translation>(Not: yeni dil yeniden başlatınca geçerli olur)</translation>
    </message>
</context>
<context>
    <name>DlgMyWarring</name>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>DlgVarLength</name>
    <message>
        <source>变长喷印参数</source>
        <translation>Değişken uzunluklu baskı</translation>
    </message>
    <message>
        <source>头部长度(m)</source>
        <translation>Baş uzunluğu (m)</translation>
    </message>
    <message>
        <source>调整长度(mm)</source>
        <translation>Ayar (mm)</translation>
    </message>
    <message>
        <source>尾部长度(m)</source>
        <translation>Son uzunluk (m)</translation>
    </message>
    <message>
        <source>总长(m)</source>
        <translation>Toplam (m)</translation>
    </message>
    <message>
        <source>可变长度允许</source>
        <translation>Değişken uzunluk etkin</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>FileLogger</name>
    <message>
        <source>The directory and all its contents have been removed</source>
        <translation>Klasör ve tüm içeriği silindi</translation>
    </message>
    <message>
        <source>Failed to remove the directory</source>
        <translation>Klasör silinemedi</translation>
    </message>
</context>
<context>
    <name>FileTranseceiver</name>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>软件更新成功,重启后生效!</source>
        <translation>Yazılım güncellendi, yeniden başlatınca geçerli olur!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>更新失败！</source>
        <translation>Güncelleme başarısız!</translation>
    </message>
    <message>
        <source>文件传输服务无法使用端口 %1</source>
        <translation>Dosya aktarım hizmeti %1 portunu kullanamıyor</translation>
    </message>
</context>
<context>
    <name>FormScenedlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Kaydet…</translation>
    </message>
    <message>
        <source>新增图元</source>
        <translation>Öğe ekle</translation>
    </message>
    <message>
        <source>编辑图元</source>
        <translation>Öğe düzenle</translation>
    </message>
    <message>
        <source>删除图元</source>
        <translation>Öğe sil</translation>
    </message>
    <message>
        <source>插入图像</source>
        <translation>Resim Ekle</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>场景放大</source>
        <translation>Yakınlaş</translation>
    </message>
    <message>
        <source>场景缩小</source>
        <translation>Uzaklaş</translation>
    </message>
    <message>
        <source>First</source>
        <translation>İlk</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>插入图片</source>
        <translation>Resim Ekle</translation>
    </message>
    <message>
        <source>[ %1行 x %2列 ]</source>
        <translation>[ %1 satır x %2 sütun ]</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[&lt;span style=&quot;color:red;font-size:12px;&quot;&gt; %1行 &lt;/span&gt;x %2列 ]&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[&lt;span style=&quot;color:red;font-size:12px;&quot;&gt; %1 satır &lt;/span&gt;x %2 sütun ]&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>InkJetPrinter</name>
    <message>
        <source>Osmert喷码</source>
        <translation>Osmert Kodlayıcı</translation>
    </message>
    <message>
        <source>喷印速度过快或间隔太短！无法喷印完全，自动暂停喷印!!!</source>
        <translation>Baskı hızı çok yüksek veya aralık çok kısa! Baskı eksik, baskı otomatik duraklatıldı!!!</translation>
    </message>
    <message>
        <source>喷印速度过快或间隔太短！无法喷印完全!!!</source>
        <translation>Baskı hızı çok yüksek veya aralık çok kısa! Baskı eksik!!!</translation>
    </message>
    <message>
        <source>速度过快,信息喷印不全!!!</source>
        <translation>Hız çok yüksek, mesaj eksik basıldı!!!</translation>
    </message>
    <message>
        <source>速度过快,请检查是否漏喷!!!</source>
        <translation>Hız çok yüksek, atlanan baskı olup olmadığını kontrol edin!!!</translation>
    </message>
    <message>
        <source>速度过快,信息喷印不全!!</source>
        <translation>Hız çok yüksek, mesaj eksik basıldı!!</translation>
    </message>
    <message>
        <source>喷印速度过快！无法喷印完全，自动暂停喷印!!!</source>
        <translation>Baskı hızı çok yüksek! Baskı eksik, baskı otomatik duraklatıldı!!!</translation>
    </message>
    <message>
        <source>喷印速度过快！无法喷印完全!!!</source>
        <translation>Baskı hızı çok yüksek! Baskı eksik!!!</translation>
    </message>
    <message>
        <source>压力波动超过设定的5个值.</source>
        <translation>Basınç ayarlı 5 değerden fazla dalgalandı.</translation>
    </message>
    <message>
        <source>压力泄漏或压力传感器故障!</source>
        <translation>Basınç kaçağı veya basınç sensörü arızası!</translation>
    </message>
    <message>
        <source>停止打印，自动关闭高压.</source>
        <translation>Baskı durdu, HV otomatik kapatıldı.</translation>
    </message>
    <message>
        <source>压力异常:上次压力值%1,当前压力值%2</source>
        <translation>Basınç anormal: önceki değer %1, mevcut değer %2</translation>
    </message>
    <message>
        <source>齿轮泵转速过高，请立即停机并联系供应商!</source>
        <translation>Dişli pompa devri çok yüksek, makineyi hemen durdurun ve tedarikçinize başvurun!</translation>
    </message>
    <message>
        <source>齿轮泵转速过高，请清理过滤器或者检查是否泄露!</source>
        <translation>Dişli pompa devri çok yüksek, filtreyi temizleyin veya kaçak kontrolü yapın!</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!主墨泵故障</source>
        <translation>HATA!!!!!!!!!!! Ana mürekkep pompası arızası</translation>
    </message>
    <message>
        <source>主墨泵故障!!!</source>
        <translation>Ana mürekkep pompası arızası!!!</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!压缩机故障</source>
        <translation>HATA!!!!!!!!!!! Kompresör arızası</translation>
    </message>
    <message>
        <source>压缩机故障!!!</source>
        <translation>Kompresör arızası!!!</translation>
    </message>
    <message>
        <source>定时开机</source>
        <translation>Zamanlı açılış</translation>
    </message>
    <message>
        <source>运行中压力泄漏，停齿轮泵!</source>
        <translation>Çalışırken basınç kaçağı, dişli pompa durduruldu!</translation>
    </message>
    <message>
        <source>与FPGA通信恢复正常</source>
        <translation>FPGA iletişimi yeniden sağlandı</translation>
    </message>
    <message>
        <source>缺少墨水,喷码机不能正常工作!</source>
        <translation>Mürekkep eksik, yazıcı düzgün çalışamaz!</translation>
    </message>
    <message>
        <source>测试时间结束，准备关机</source>
        <translation>Test süresi bitti, kapanmaya hazırlanıyor</translation>
    </message>
    <message>
        <source>定时开机循环完成，准备关机</source>
        <translation>Zamanlı açılış döngüsü tamamlandı, kapanmaya hazırlanıyor</translation>
    </message>
    <message>
        <source>准备关机</source>
        <translation>Kapanmaya hazırlanıyor</translation>
    </message>
    <message>
        <source>与FPGA失去通信!!!</source>
        <translation>FPGA iletişimi kesildi!!!</translation>
    </message>
    <message>
        <source>开始自检,请等待60秒...............</source>
        <translation>Kendi kendine test başladı, lütfen 60 sn bekleyin...............</translation>
    </message>
    <message>
        <source>开始自检,请等待%1秒...............</source>
        <translation>Kendi kendine test başladı, lütfen %1 sn bekleyin...............</translation>
    </message>
    <message>
        <source>自检完成!!!</source>
        <translation>Kendi kendine test tamamlandı!!!</translation>
    </message>
    <message>
        <source>回收槽到头</source>
        <translation>Oluk son konumda</translation>
    </message>
    <message>
        <source>电机故障</source>
        <translation>Motor arızası</translation>
    </message>
    <message>
        <source>电机故障!!!</source>
        <translation>Motor arızası!!!</translation>
    </message>
    <message>
        <source>回收槽卡住或者回收槽开关时间设置错误</source>
        <translation>Oluk sıkıştı veya oluk açma/kapama süresi yanlış ayarlı</translation>
    </message>
    <message>
        <source>压力过高,请检查管路是否堵塞,然后点击故障恢复按钮</source>
        <translation>Basınç çok yüksek. Hatlarda tıkanma olup olmadığını kontrol edin, sonra Arıza Sıfırla&apos;ya basın</translation>
    </message>
    <message>
        <source>pressureRate = %1</source>
        <translation>pressureRate = %1</translation>
    </message>
    <message>
        <source>高转速下压力提升缓慢,请检查管路是否堵塞或者压力传感器是否正常</source>
        <translation>Yüksek devirde basınç yavaş yükseliyor. Hatlarda tıkanmayı ve basınç sensörünü kontrol edin</translation>
    </message>
    <message>
        <source>转速过低,压力值过高,请检查压力传感器是否正常</source>
        <translation>Devir çok düşük, basınç çok yüksek. Basınç sensörünü kontrol edin</translation>
    </message>
    <message>
        <source>转速过高,压力偏低,请检查管路是否堵塞</source>
        <translation>Devir çok yüksek, basınç düşük. Hatlarda tıkanma olup olmadığını kontrol edin</translation>
    </message>
    <message>
        <source>转速过高,压力过高,请检查压力传感器是否正常</source>
        <translation>Devir çok yüksek, basınç çok yüksek. Basınç sensörünü kontrol edin</translation>
    </message>
    <message>
        <source>转速过高,请检查管路是否堵塞</source>
        <translation>Devir çok yüksek. Hatlarda tıkanma olup olmadığını kontrol edin</translation>
    </message>
    <message>
        <source>     主窗口 </source>
        <translation>     Ana Ekran </translation>
    </message>
    <message>
        <source>信息编辑</source>
        <translation>Mesaj Düzenle</translation>
    </message>
    <message>
        <source>图案编辑</source>
        <translation>Logo Düzenle</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Baskı Ayarları</translation>
    </message>
    <message>
        <source>触发设置</source>
        <translation>Tetikleme</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Sistem Ayarları</translation>
    </message>
    <message>
        <source>系统管理</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Diğer Bilgiler</translation>
    </message>
    <message>
        <source>日志信息</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>网络管理</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>TabWidget</source>
        <translation>TabWidget</translation>
    </message>
    <message>
        <source>添加溶剂:</source>
        <translation>Solvent ekle:</translation>
    </message>
    <message>
        <source>警告!!!!!!!!!!!粘度值偏低</source>
        <translation>UYARI!!!!!!!!!!! Viskozite düşük</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!粘度偏大故障</source>
        <translation>HATA!!!!!!!!!!! Yüksek viskozite arızası</translation>
    </message>
    <message>
        <source>粘度检测异常,粘度值太大!!!</source>
        <translation>Viskozite ölçümü anormal, viskozite çok yüksek!!!</translation>
    </message>
    <message>
        <source>混合阀打开2:</source>
        <translation>Karışım valfi açık 2:</translation>
    </message>
    <message>
        <source>警告:加热器长时间无法达到预期温度，故障或设置错误！</source>
        <translation>Uyarı: ısıtıcı uzun süredir ayarlı sıcaklığa ulaşamıyor, arıza veya hatalı ayar!</translation>
    </message>
    <message>
        <source>加热器长时间无法达到预期温度，故障或设置错误！</source>
        <translation>Isıtıcı uzun süredir ayarlı sıcaklığa ulaşamıyor, arıza veya hatalı ayar!</translation>
    </message>
</context>
<context>
    <name>InputMethod</name>
    <message>
        <source>错误</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>hanziDisplayLabels缺少初始化</source>
        <translation>hanziDisplayLabels başlatılmamış</translation>
    </message>
    <message>
        <source>找不到输入法初始化文件</source>
        <translation>Giriş yöntemi başlangıç dosyası bulunamadı</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>uyarı</translation>
    </message>
    <message>
        <source>myInputMethod is null</source>
        <translation>myInputMethod is null</translation>
    </message>
    <message>
        <source>小写</source>
        <translation>Küçük</translation>
    </message>
    <message>
        <source>大写</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>EN</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>1 书</source>
        <translation>1 书</translation>
    </message>
    <message>
        <source>2 输</source>
        <translation>2 输</translation>
    </message>
    <message>
        <source>3 数</source>
        <translation>3 数</translation>
    </message>
    <message>
        <source>4 属</source>
        <translation>4 属</translation>
    </message>
    <message>
        <source>5 熟</source>
        <translation>5 熟</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>Geri sil</translation>
    </message>
    <message>
        <source>[</source>
        <translation>[</translation>
    </message>
    <message>
        <source>]</source>
        <translation>]</translation>
    </message>
    <message>
        <source>\</source>
        <translation>\</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>&apos;</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>特殊字</source>
        <translation>Semboller</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>行首</source>
        <translation>Satır başı</translation>
    </message>
    <message>
        <source>行尾</source>
        <translation>Satır sonu</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Çince</translation>
    </message>
</context>
<context>
    <name>InsertSpaceNumDialog</name>
    <message>
        <source>插入空格数</source>
        <translation>Boşluk Ekle</translation>
    </message>
    <message>
        <source>空格个数:</source>
        <translation>Boşluk sayısı:</translation>
    </message>
</context>
<context>
    <name>LogInfo</name>
    <message>
        <source>当前状态</source>
        <translation>Mevcut durum</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>清空当前状态</source>
        <translation>Mevcut durumu sil</translation>
    </message>
    <message>
        <source>历史状态</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>导出日志到U盘</source>
        <translation>Günlüğü USB&apos;ye aktar</translation>
    </message>
    <message>
        <source>打开历史文件</source>
        <translation>Geçmiş dosyası aç</translation>
    </message>
    <message>
        <source>删除历史文件</source>
        <translation>Geçmiş dosyalarını sil</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Sürüm bilgisi</translation>
    </message>
    <message>
        <source>请先打开历史状态文件!</source>
        <translation>Önce geçmiş durum dosyasını açın!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Dosya açılamıyor</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>是否确认将当前日志全部清除?</source>
        <translation>Mevcut günlüğün tamamı silinsin mi?</translation>
    </message>
    <message>
        <source>目前历史文件数量为0个</source>
        <translation>Geçmiş dosyası yok</translation>
    </message>
    <message>
        <source>选择历史记录文件</source>
        <translation>Geçmiş dosyası seç</translation>
    </message>
    <message>
        <source>是否确认将所有日志文件导出到U盘?</source>
        <translation>Tüm günlük dosyaları USB belleğe aktarılsın mı?</translation>
    </message>
    <message>
        <source>U盘未插入或无法识别,请重新插拔设备!</source>
        <translation>USB bellek takılı değil veya tanınmadı. Lütfen çıkarıp yeniden takın!</translation>
    </message>
    <message>
        <source>成功导出到U盘</source>
        <translation>USB belleğe aktarıldı</translation>
    </message>
    <message>
        <source>导出到U盘失败!</source>
        <translation>USB belleğe aktarma başarısız!</translation>
    </message>
    <message>
        <source>是否确认将历史日志文件全部清除?</source>
        <translation>Tüm geçmiş günlük dosyaları silinsin mi?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>InkJet</source>
        <translation>InkJet</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR Kod</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Barkod</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Uzaklaş</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Yakınlaş</translation>
    </message>
    <message>
        <source>获取数据</source>
        <translation>Veri al</translation>
    </message>
    <message>
        <source>交替打印文件名</source>
        <translation>Değişimli dosya adı</translation>
    </message>
    <message>
        <source>最大:[40行x 2048列] </source>
        <translation>Maks.:[40 satır x 2048 sütun] </translation>
    </message>
    <message>
        <source>同步器速度</source>
        <translation>Enkoder hızı</translation>
    </message>
    <message>
        <source>当前时间</source>
        <translation>Şu anki saat</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Monospace&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;wenquanyi&apos;; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Monospace&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;wenquanyi&apos;; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>墨线开关</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>喷头盖开</source>
        <translation>Kapak açık</translation>
    </message>
    <message>
        <source>墨水缸满</source>
        <translation>Tank dolu</translation>
    </message>
    <message>
        <source>墨水液位</source>
        <translation>Mürekkep</translation>
    </message>
    <message>
        <source>溶剂液位</source>
        <translation>Solvent</translation>
    </message>
    <message>
        <source>回收故障</source>
        <translation>Oluk arızası</translation>
    </message>
    <message>
        <source>粘度故障</source>
        <translation>Visk. arızası</translation>
    </message>
    <message>
        <source>相位故障</source>
        <translation>Faz arızası</translation>
    </message>
    <message>
        <source>高压故障</source>
        <translation>HV arızası</translation>
    </message>
    <message>
        <source>故障恢复</source>
        <translation>Arıza Sıfırla</translation>
    </message>
    <message>
        <source>立即重新计米</source>
        <translation>Metrajı yenile</translation>
    </message>
    <message>
        <source>产品计数</source>
        <translation>Ürün sayısı</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>产品总计数</source>
        <translation>Toplam sayı</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>2014-08-23</source>
        <translation>2014-08-23</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Basınç</translation>
    </message>
    <message>
        <source>隔膜位置</source>
        <translation>Diyafram konumu</translation>
    </message>
    <message>
        <source>粘度</source>
        <translation>Viskozite</translation>
    </message>
    <message>
        <source>高压包</source>
        <translation>HV modülü</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>暂停打印
停止高压</source>
        <translation>Baskıyı duraklat
HV durdur</translation>
    </message>
    <message>
        <source>background-image:url(:/icon/pauseprint2.png)</source>
        <translation>background-image:url(:/icon/pauseprint2.png)</translation>
    </message>
    <message>
        <source>喷嘴逆清洗</source>
        <translation>Ters yıkama</translation>
    </message>
    <message>
        <source>紧急停机</source>
        <translation>Acil Durdurma</translation>
    </message>
    <message>
        <source>background-color: rgb(0, 255, 0);</source>
        <translation>background-color: rgb(0, 255, 0);</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>[ %1行 x %2列 ]</source>
        <translation>[ %1 satır x %2 sütun ]</translation>
    </message>
    <message>
        <source>条形码信息编辑</source>
        <translation>Barkod Mesajı Düzenle</translation>
    </message>
    <message>
        <source>二维码信息编辑</source>
        <translation>QR Kod Mesajı Düzenle</translation>
    </message>
    <message>
        <source>是否初始化产品计数?</source>
        <translation>Ürün sayacı sıfırlansın mı?</translation>
    </message>
    <message>
        <source>是否清除总产品计数?</source>
        <translation>Toplam ürün sayacı silinsin mi?</translation>
    </message>
    <message>
        <source>是否立即重新计米?</source>
        <translation>Metraj şimdi yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>最多支持的列数目为:%1请减小信息长度.</source>
        <translation>Desteklenen en fazla sütun: %1. Lütfen mesajı kısaltın.</translation>
    </message>
    <message>
        <source>机箱:</source>
        <translation>Kabin:</translation>
    </message>
    <message>
        <source>继续打印
保持高压</source>
        <translation>Baskıya devam
HV koru</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>当前总列数 %1 ,支持的总列数为 %2,请减少打印串的长度</source>
        <translation>Mevcut toplam sütun %1, desteklenen toplam %2. Lütfen baskı metnini kısaltın</translation>
    </message>
    <message>
        <source>打印耗时 %1ms ,触发间隔 :%2ms ,触发间隔至少应当大于打印耗时3ms</source>
        <translation>Baskı süresi %1ms, tetik aralığı: %2ms. Tetik aralığı baskı süresinden en az 3ms büyük olmalı</translation>
    </message>
    <message>
        <source>喷头盖未关,请先关喷头盖!</source>
        <translation>Baskı kafası kapağı açık, önce kapağı kapatın!</translation>
    </message>
    <message>
        <source>墨线未开，请先开墨线开关!</source>
        <translation>Jet kapalı, önce jeti açın!</translation>
    </message>
    <message>
        <source>正在加高压...</source>
        <translation>HV yükseltiliyor...</translation>
    </message>
    <message>
        <source>开始打印1</source>
        <translation>Baskı başlat 1</translation>
    </message>
    <message>
        <source>打印参数无法装入，未开始打印</source>
        <translation>Baskı parametreleri yüklenemedi, baskı başlamadı</translation>
    </message>
    <message>
        <source>打印参数无法装入FPGA，无法开始打印!<byte value="xd"/>
请检查打印设置(同步器、打印长度)后再试.</source>
        <translation>Baskı parametreleri FPGA&apos;ya yüklenemedi, baskı başlatılamıyor!<byte value="xd"/>
Baskı ayarlarını (enkoder, baskı uzunluğu) kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>开始打印</source>
        <translation>Baskı Başlat</translation>
    </message>
    <message>
        <source>暂停打印</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>继续打印</source>
        <translation>Devam Et</translation>
    </message>
    <message>
        <source>停止打印</source>
        <translation>Baskı Durdur</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>随机码文本将展出到U盘，请插入U盘</source>
        <translation>Rastgele kodlar USB&apos;ye aktarılacak, lütfen USB bellek takın</translation>
    </message>
    <message>
        <source>正在导出随机码文件到U盘......</source>
        <translation>Rastgele kod dosyası USB belleğe aktarılıyor......</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Dosya açılamıyor</translation>
    </message>
    <message>
        <source>打开文件:</source>
        <translation>Dosya aç:</translation>
    </message>
    <message>
        <source>回收槽之前发生阻塞或回收槽时间设置错误，是否强制将当前位置设为到顶位置?</source>
        <translation>Oluk daha önce tıkandı veya süresi yanlış ayarlı. Mevcut konum üst konum olarak zorla ayarlansın mı?</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>正在关闭回收槽...</source>
        <translation>Oluk kapanıyor...</translation>
    </message>
    <message>
        <source>停止关闭</source>
        <translation>Kapamayı Durdur</translation>
    </message>
    <message>
        <source>警告!回收槽开关时间未设置!</source>
        <translation>Uyarı! Oluk açma/kapama süresi ayarlanmamış!</translation>
    </message>
    <message>
        <source>正在打开回收槽...</source>
        <translation>Oluk açılıyor...</translation>
    </message>
    <message>
        <source>停止打开</source>
        <translation>Açmayı Durdur</translation>
    </message>
    <message>
        <source>正在排气 ...............</source>
        <translation>Hava alınıyor ...............</translation>
    </message>
    <message>
        <source>警告:‘-’和空格的宽度不一样</source>
        <translation>Uyarı: &apos;-&apos; ile boşluğun genişliği farklı</translation>
    </message>
    <message>
        <source>回收槽开关检测完成!</source>
        <translation>Oluk açma/kapama kontrolü tamamlandı!</translation>
    </message>
    <message>
        <source>远程二维码生成失败</source>
        <translation>Uzak QR kod oluşturulamadı</translation>
    </message>
    <message>
        <source>获取DM码内容为空!</source>
        <translation>Alınan DM kod içeriği boş!</translation>
    </message>
    <message>
        <source>点阵图模式不能使用远程内容</source>
        <translation>Nokta matris modunda uzak içerik kullanılamaz</translation>
    </message>
    <message>
        <source>获取DM码内容:</source>
        <translation>Alınan DM kod içeriği:</translation>
    </message>
    <message>
        <source>receiveContent</source>
        <translation>receiveContent</translation>
    </message>
    <message>
        <source>DM码生成失败</source>
        <translation>DM kod oluşturulamadı</translation>
    </message>
    <message>
        <source>获取DM码内容跟上次相同</source>
        <translation>DM kod içeriği öncekiyle aynı</translation>
    </message>
    <message>
        <source>场景文件名不以@开头,不能使用远程内容</source>
        <translation>Sahne dosya adı @ ile başlamıyor, uzak içerik kullanılamaz</translation>
    </message>
    <message>
        <source>变量数大于8个，某些变量将不起作用!!!</source>
        <translation>8&apos;den fazla değişken, bazı değişkenler çalışmayacak!!!</translation>
    </message>
    <message>
        <source>请减少信息中的变量(或计数器)数量.</source>
        <translation>Lütfen mesajdaki değişken (veya sayaç) sayısını azaltın.</translation>
    </message>
    <message>
        <source>回收槽未关，是否关闭回收槽后关机!</source>
        <translation>Oluk kapalı değil. Oluk kapatılıp makine kapatılsın mı?</translation>
    </message>
    <message>
        <source>是否确认关机?</source>
        <translation>Makine kapatılsın mı?</translation>
    </message>
    <message>
        <source>准备关机......</source>
        <translation>Kapanmaya hazırlanıyor......</translation>
    </message>
    <message>
        <source>正在准备关机,请等待%1秒...............</source>
        <translation>Kapanmaya hazırlanıyor, lütfen %1 sn bekleyin...............</translation>
    </message>
    <message>
        <source>正在喷印...............</source>
        <translation>Basılıyor...............</translation>
    </message>
    <message>
        <source>暂停喷印...............</source>
        <translation>Baskı duraklatıldı...............</translation>
    </message>
    <message>
        <source>回收槽未到底!!!!!!</source>
        <translation>Oluk en altta değil!!!!!!</translation>
    </message>
    <message>
        <source>高压故障，暂停打印.</source>
        <translation>HV arızası, baskı duraklatıldı.</translation>
    </message>
    <message>
        <source>高压故障：两高压偏转板间的电压检测异常</source>
        <translation>HV arızası: iki saptırma plakası arasında anormal voltaj</translation>
    </message>
    <message>
        <source>1.高压偏转板和高压底座潮湿、脏污，请清洗并吹干高压板和高压底座;</source>
        <translation>1. Saptırma plakaları veya HV tabanı ıslak ya da kirli: plakaları ve tabanı temizleyip havayla kurutun;</translation>
    </message>
    <message>
        <source>2.机器更换主板或者高压包，请进入“系统设置”点击“重置高压”，字高设置为90时，重置高压报警值应在480—550之间;</source>
        <translation>2. Ana kart veya HV modülü değiştirildi: &quot;Sistem Ayarları&quot;na girip &quot;HV sıfırla&quot;ya basın; karakter yüksekliği 90 iken alarm değeri 480–550 arasında olmalı;</translation>
    </message>
    <message>
        <source>3.高压线路漏电，请更换高压线路;</source>
        <translation>3. HV kablosunda kaçak: HV kablosunu değiştirin;</translation>
    </message>
    <message>
        <source>4.高压底座漏电，请更换高压底座。</source>
        <translation>4. HV tabanında kaçak: HV tabanını değiştirin.</translation>
    </message>
    <message>
        <source>墨水缸满报警</source>
        <translation>Mürekkep tankı dolu alarmı</translation>
    </message>
    <message>
        <source>墨水过多：墨水溢出</source>
        <translation>Mürekkep fazla: mürekkep taştı</translation>
    </message>
    <message>
        <source>1. 请停止添加墨水;</source>
        <translation>1. Mürekkep eklemeyi durdurun;</translation>
    </message>
    <message>
        <source>2. 请排出多余墨水。</source>
        <translation>2. Fazla mürekkebi boşaltın.</translation>
    </message>
    <message>
        <source>墨水液位报警</source>
        <translation>Mürekkep seviye alarmı</translation>
    </message>
    <message>
        <source>墨水液位：墨水即将耗尽</source>
        <translation>Mürekkep seviyesi: mürekkep bitmek üzere</translation>
    </message>
    <message>
        <source>1. 墨水耗尽，3小时后将自动关机，请及时添加墨水。</source>
        <translation>1. Mürekkep bitti: yazıcı 3 saat sonra otomatik kapanacak, hemen mürekkep ekleyin.</translation>
    </message>
    <message>
        <source>回收故障，关闭回收槽，关墨线</source>
        <translation>Oluk arızası: oluk kapatıldı, jet kapatıldı</translation>
    </message>
    <message>
        <source>回收故障：未检测到有墨水回收</source>
        <translation>Oluk arızası: oluğa mürekkep dönmüyor</translation>
    </message>
    <message>
        <source>1. 墨水未射入回收管，请修正墨线方向;</source>
        <translation>1. Jet oluk borusuna girmiyor: jet yönünü düzeltin;</translation>
    </message>
    <message>
        <source>2. 墨水粘度太低，请更换新墨水;</source>
        <translation>2. Mürekkep viskozitesi çok düşük: yeni mürekkeple değiştirin;</translation>
    </message>
    <message>
        <source>3. 回收管堵塞，请清通或者更换回收管;</source>
        <translation>3. Oluk borusu tıkalı: açın veya değiştirin;</translation>
    </message>
    <message>
        <source>4. 回收泵故障，请清洗或者更换回收泵;</source>
        <translation>4. Oluk pompası arızalı: temizleyin veya değiştirin;</translation>
    </message>
    <message>
        <source>5. 确认各参数及设备无异常后请进入“打印设置”取消“回收故障处理”的勾选，退回主窗口界面点击“故障恢复”按钮.</source>
        <translation>5. Tüm parametreler ve parçalar normalse &quot;Baskı Ayarları&quot;na girip &quot;Oluk arızası işleme&quot; işaretini kaldırın, ana ekrana dönüp &quot;Arıza Sıfırla&quot;ya basın.</translation>
    </message>
    <message>
        <source>溶剂液位报警</source>
        <translation>Solvent seviye alarmı</translation>
    </message>
    <message>
        <source>溶剂液位：溶剂即将耗尽</source>
        <translation>Solvent seviyesi: solvent bitmek üzere</translation>
    </message>
    <message>
        <source>1. 溶剂耗尽，3小时后将自动关机，请及时添加溶剂。</source>
        <translation>1. Solvent bitti: yazıcı 3 saat sonra otomatik kapanacak, hemen solvent ekleyin.</translation>
    </message>
    <message>
        <source>粘度故障:墨水粘度无法自动调整</source>
        <translation>Viskozite arızası: viskozite otomatik ayarlanamıyor</translation>
    </message>
    <message>
        <source>1. 混合阀失灵，请冲洗或者更换混合阀;</source>
        <translation>1. Karışım valfi arızalı: yıkayın veya değiştirin;</translation>
    </message>
    <message>
        <source>2. 墨水罐内的墨水异常，请更换新墨水;</source>
        <translation>2. Mürekkep tankındaki mürekkep anormal: yeni mürekkeple değiştirin;</translation>
    </message>
    <message>
        <source>粘度计异常:</source>
        <translation>Viskozimetre anormal:</translation>
    </message>
    <message>
        <source>1. 泵前过滤网堵塞，请更换泵前滤网;</source>
        <translation>1. Pompa giriş filtresi tıkalı: filtreyi değiştirin;</translation>
    </message>
    <message>
        <source>2. 粘度泵异常，请清洗或更换粘度泵;</source>
        <translation>2. Viskozite pompası anormal: temizleyin veya değiştirin;</translation>
    </message>
    <message>
        <source>3. 粘度传感器异常，请检查传感器线路或者更换传感器.</source>
        <translation>3. Viskozite sensörü anormal: sensör kablolarını kontrol edin veya sensörü değiştirin.</translation>
    </message>
    <message>
        <source>粘度故障报警</source>
        <translation>Viskozite arıza alarmı</translation>
    </message>
    <message>
        <source>相位故障报警</source>
        <translation>Faz arıza alarmı</translation>
    </message>
    <message>
        <source>相位故障：相位信号检测异常</source>
        <translation>Faz arızası: faz sinyali anormal</translation>
    </message>
    <message>
        <source>1. 墨水分裂不正常，请调整墨水分裂;</source>
        <translation>1. Kopma anormal: kopma noktasını ayarlayın;</translation>
    </message>
    <message>
        <source>2. 充电槽或者相检头脏污，请清洗充电槽和相检头;</source>
        <translation>2. Şarj elektrodu veya faz sensörü kirli: ikisini de temizleyin;</translation>
    </message>
    <message>
        <source>3. 放大板功能性异常，请更换放大板;</source>
        <translation>3. Yükselteç kartı arızalı: kartı değiştirin;</translation>
    </message>
    <message>
        <source>4. 相检头和墨线的距离过远，请检测喷头活动机构，调整相检头和墨线间的距离;</source>
        <translation>4. Faz sensörü jetten çok uzak: kafa mekanizmasını kontrol edip sensör ile jet arasındaki mesafeyi ayarlayın;</translation>
    </message>
    <message>
        <source>5. 地线未接或者外界干扰，请连接地线或者隔离外界干扰;</source>
        <translation>5. Topraklama bağlı değil veya dış parazit: topraklamayı bağlayın veya paraziti yalıtın;</translation>
    </message>
    <message>
        <source>6. 墨水质量异常，请更换新墨水。</source>
        <translation>6. Mürekkep kalitesi anormal: yeni mürekkeple değiştirin.</translation>
    </message>
    <message>
        <source>喷头盖开, 喷印无法正常进行!!!</source>
        <translation>Baskı kafası kapağı açık, baskı yapılamaz!!!</translation>
    </message>
    <message>
        <source>高压故障，暂停打印</source>
        <translation>HV arızası, baskı duraklatıldı</translation>
    </message>
    <message>
        <source>高压故障，关回收槽</source>
        <translation>HV arızası, oluk kapatıldı</translation>
    </message>
    <message>
        <source>高压故障，关回收槽和墨线</source>
        <translation>HV arızası, oluk ve jet kapatıldı</translation>
    </message>
    <message>
        <source>回收异常,墨线可能偏离.(%1)</source>
        <translation>Dönüş anormal, jet sapmış olabilir.(%1)</translation>
    </message>
    <message>
        <source>回收故障.</source>
        <translation>Oluk arızası.</translation>
    </message>
    <message>
        <source>%1.%2[%3.%4]米/分</source>
        <translation>%1.%2[%3.%4]m/dk</translation>
    </message>
    <message>
        <source>齿轮泵转速</source>
        <translation>Dişli pompa devri</translation>
    </message>
    <message>
        <source>交替打印</source>
        <translation>Değişimli baskı</translation>
    </message>
    <message>
        <source>电眼交替</source>
        <translation>Fotosel değişim</translation>
    </message>
    <message>
        <source>列延时:%1点</source>
        <translation>Sütun gecik.:%1 nokta</translation>
    </message>
    <message>
        <source>相位故障:飞行时间错误!</source>
        <translation>Faz arızası: uçuş süresi hatası!</translation>
    </message>
    <message>
        <source>相位故障:相位检测错误!</source>
        <translation>Faz arızası: faz algılama hatası!</translation>
    </message>
    <message>
        <source>相位故障，准备关机</source>
        <translation>Faz arızası, kapanmaya hazırlanıyor</translation>
    </message>
    <message>
        <source>相位故障，屏蔽DAC输出</source>
        <translation>Faz arızası, DAC çıkışı engellendi</translation>
    </message>
    <message>
        <source>相位故障，屏蔽充电</source>
        <translation>Faz arızası, şarj engellendi</translation>
    </message>
    <message>
        <source>相位故障，暂停打印</source>
        <translation>Faz arızası, baskı duraklatıldı</translation>
    </message>
</context>
<context>
    <name>MyFileDialog</name>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>应用</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>手动设定</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>IP设置错误!</source>
        <translation>IP ayar hatası!</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Uygulandı</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Etkin değil</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Taranıyor</translation>
    </message>
    <message>
        <source>Authenticating</source>
        <translation>Kimlik doğrulanıyor</translation>
    </message>
    <message>
        <source>Associating</source>
        <translation>İlişkilendiriliyor</translation>
    </message>
    <message>
        <source>Associated</source>
        <translation>İlişkilendirildi</translation>
    </message>
    <message>
        <source>4-Way Handshake</source>
        <translation>4 yönlü el sıkışma</translation>
    </message>
    <message>
        <source>Group Handshake</source>
        <translation>Grup el sıkışması</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Could not get status from wpa_supplicant</source>
        <translation>wpa_supplicant durumu alınamadı</translation>
    </message>
    <message>
        <source>Select any network</source>
        <translation>Herhangi bir ağ</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>TKIP</source>
        <translation>TKIP</translation>
    </message>
    <message>
        <source>CCMP</source>
        <translation>CCMP</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA Pre-Shared Key Error</source>
        <translation>WPA ön paylaşımlı anahtar hatası</translation>
    </message>
    <message>
        <source>WPA-PSK requires a passphrase of 8 to 63 characters
or 64 hex digit PSK</source>
        <translation>WPA-PSK için 8 ile 63 karakterlik bir parola
ya da 64 onaltılık basamaklı PSK gerekir</translation>
    </message>
    <message>
        <source>wpa_gui</source>
        <translation>wpa_gui</translation>
    </message>
    <message>
        <source>Key and password may not hold quotation marks or control characters.</source>
        <translation>Anahtar ve parola tırnak işareti veya kontrol karakteri içeremez.</translation>
    </message>
    <message>
        <source>Choose a network of 1 to 32 bytes from the scan.</source>
        <translation>Taramadan 1 ile 32 bayt arası bir ağ seçin.</translation>
    </message>
    <message>
        <source>Failed to add network to wpa_supplicant
configuration.</source>
        <translation>Ağ wpa_supplicant
yapılandırmasına eklenemedi.</translation>
    </message>
    <message>
        <source>Failed to enable network in wpa_supplicant
configuration.</source>
        <translation>Ağ wpa_supplicant
yapılandırmasında etkinleştirilemedi.</translation>
    </message>
    <message>
        <source>Choose a configured network to remove.</source>
        <translation>Kaldırılacak kayıtlı ağı seçin.</translation>
    </message>
    <message>
        <source>This will permanently remove the network
from the configuration. Do you really want
to remove this network?</source>
        <translation>Ağ yapılandırmadan kalıcı olarak
kaldırılacak. Bu ağı gerçekten
kaldırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Failed to remove network from wpa_supplicant
configuration.</source>
        <translation>Ağ wpa_supplicant
yapılandırmasından kaldırılamadı.</translation>
    </message>
    <message>
        <source>是否去获取数据!</source>
        <translation>Veri alınsın mı?</translation>
    </message>
    <message>
        <source>获取数据中...</source>
        <translation>Veri alınıyor...</translation>
    </message>
    <message>
        <source>上报数据中...</source>
        <translation>Veri gönderiliyor...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>有线LAN</source>
        <translation>Kablolu LAN</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Maske:</translation>
    </message>
    <message>
        <source>GW:</source>
        <translation>Ağ geçidi:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>设备码:</source>
        <translation>Cihaz kodu:</translation>
    </message>
    <message>
        <source>服务IP:</source>
        <translation>Sunucu IP:</translation>
    </message>
    <message>
        <source>服务端口:</source>
        <translation>Sunucu portu:</translation>
    </message>
    <message>
        <source>应用配置</source>
        <translation>Ayarı uygula</translation>
    </message>
    <message>
        <source>获取数据</source>
        <translation>Veri al</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>去掉数字码</source>
        <translation>Sayı kodu yok</translation>
    </message>
    <message>
        <source>去掉QR码</source>
        <translation>QR kod yok</translation>
    </message>
    <message>
        <source>主获取数据按钮</source>
        <translation>Ana veri al düğmesi</translation>
    </message>
    <message>
        <source>WiFi:</source>
        <translation>WiFi:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Network:</source>
        <translation>Ağ:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>ScanSSID</source>
        <translation>SSID tara</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>auth:</source>
        <translation>Kimlik:</translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Şifreleme:</translation>
    </message>
    <message>
        <source>PSK:</source>
        <translation>PSK:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>AddNetwork</source>
        <translation>Ağ ekle</translation>
    </message>
    <message>
        <source>Plaintext (open / no authentication)</source>
        <translation>Düz metin (açık / kimlik doğrulamasız)</translation>
    </message>
    <message>
        <source>Static WEP (no authentication)</source>
        <translation>Statik WEP (kimlik doğrulamasız)</translation>
    </message>
    <message>
        <source>Static WEP (Shared Key authentication)</source>
        <translation>Statik WEP (paylaşılan anahtar)</translation>
    </message>
    <message>
        <source>IEEE 802.1X</source>
        <translation>IEEE 802.1X</translation>
    </message>
    <message>
        <source>WPA-Personal (PSK)</source>
        <translation>WPA-Kişisel (PSK)</translation>
    </message>
    <message>
        <source>WPA-Enterprise (EAP)</source>
        <translation>WPA-Kurumsal (EAP)</translation>
    </message>
    <message>
        <source>WPA2-Personal (PSK)</source>
        <translation>WPA2-Kişisel (PSK)</translation>
    </message>
    <message>
        <source>WPA2-Enterprise (EAP)</source>
        <translation>WPA2-Kurumsal (EAP)</translation>
    </message>
    <message>
        <source>未上报的已用码已达%1条，上报完成前不能获取新数据</source>
        <translation>Gönderilmemiş %1 kullanılmış kod raporu var: raporlanana kadar yeni veri alınamaz</translation>
    </message>
</context>
<context>
    <name>OtherInfo</name>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Uygulandı</translation>
    </message>
    <message>
        <source>点</source>
        <translation>px</translation>
    </message>
    <message>
        <source>解锁相位</source>
        <translation>Faz Kilidini Aç</translation>
    </message>
    <message>
        <source>锁定相位</source>
        <translation>Fazı Kilitle</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>频闪灯周期:</source>
        <translation>Strobe periyodu:</translation>
    </message>
    <message>
        <source>相位偏移:</source>
        <translation>Faz kayması:</translation>
    </message>
    <message>
        <source>相位位置：</source>
        <translation>Faz konumu:</translation>
    </message>
    <message>
        <source>相位检测电压:</source>
        <translation>Faz voltajı:</translation>
    </message>
    <message>
        <source>相检:</source>
        <translation>Faz kontrol:</translation>
    </message>
    <message>
        <source>飞行时间：</source>
        <translation>Uçuş süresi:</translation>
    </message>
    <message>
        <source>检测墨点数量:</source>
        <translation>Kontrol damla:</translation>
    </message>
    <message>
        <source>检测延时:</source>
        <translation>Algılama gecik.:</translation>
    </message>
    <message>
        <source>充电占空比100％</source>
        <translation>Şarj oranı ％100</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>Uygula</translation>
    </message>
</context>
<context>
    <name>PicEdit</name>
    <message>
        <source>插入模式</source>
        <translation>Ekleme modu</translation>
    </message>
    <message>
        <source>修改模式</source>
        <translation>Düzenleme modu</translation>
    </message>
    <message>
        <source>编辑现有的多字体文件<byte value="xd"/>
请使用修改模式!!!</source>
        <translation>Mevcut çoklu font dosyasını düzenlemek için<byte value="xd"/>
lütfen Düzenleme modunu kullanın!!!</translation>
    </message>
    <message>
        <source>放大倍数:%1</source>
        <translation>Büyütme: %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>点阵信息不能插入这种变量！</source>
        <translation>Bu değişken nokta matris mesajına eklenemez!</translation>
    </message>
    <message>
        <source>本条信息的变量超过规定数量！</source>
        <translation>Bu mesajdaki değişken sayısı sınırı aşıyor!</translation>
    </message>
    <message>
        <source>图片已经改变，是否保存?</source>
        <translation>Resim değişti. Kaydedilsin mi?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>Kaydetme</translation>
    </message>
    <message>
        <source>文件名:)</source>
        <translation>Dosya adı:)</translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation>Dosya adı:</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>字库保存失败: %1</source>
        <translation>Font kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>返回信息编辑</source>
        <translation>Mesaj Düzenlemeye Dön</translation>
    </message>
    <message>
        <source>文件保存为...</source>
        <translation>Dosyayı farklı kaydet...</translation>
    </message>
    <message>
        <source>文件另存为...</source>
        <translation>Dosyayı farklı kaydet...</translation>
    </message>
    <message>
        <source>是否立即喷印当前的文件?</source>
        <translation>Mevcut dosya şimdi basılsın mı?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>字库保存</source>
        <translation>Fontu Kaydet</translation>
    </message>
    <message>
        <source>请选择字体,打开键盘并输入要编辑的字符</source>
        <translation>Bir font seçin, klavyeyi açın ve düzenlenecek karakteri girin</translation>
    </message>
    <message>
        <source>字库编辑</source>
        <translation>Font Düzenleyici</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘,点击空白处关闭</source>
        <translation>Klavyeyi açmak için ızgaraya, kapatmak için boş alana dokunun</translation>
    </message>
    <message>
        <source>按回车键(Enter)可增加新行. 选择字体，光栅会自动调整</source>
        <translation>Yeni satır için Enter&apos;a basın. Izgara seçilen fonta göre ayarlanır</translation>
    </message>
    <message>
        <source>选择［字体］可改变光标大小.</source>
        <translation>İmleç boyutunu değiştirmek için [Font] seçin.</translation>
    </message>
    <message>
        <source>选择［绘图］方式，可以绘制任意图形</source>
        <translation>Serbest şekil çizmek için [Çizim] seçin</translation>
    </message>
    <message>
        <source>光标不匹配时，不能输入或删除.</source>
        <translation>İmleç uyuşmazken giriş veya silme yapılamaz.</translation>
    </message>
    <message>
        <source>点击空白处可关闭键盘.</source>
        <translation>Klavyeyi kapatmak için boş alana dokunun.</translation>
    </message>
    <message>
        <source>通过［字库编辑］功能，用户可以自定义新字符</source>
        <translation>[Font Düzenleyici] ile kendi karakterlerinizi oluşturabilirsiniz</translation>
    </message>
    <message>
        <source>选择［文本模式］可切换到主界面编辑方式.</source>
        <translation>Ana ekran düzenlemesine geçmek için [Metin modu] seçin.</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘,点击空白处关闭键盘</source>
        <translation>Klavyeyi açmak için ızgaraya, kapatmak için boş alana dokunun</translation>
    </message>
    <message>
        <source>使用［字库编辑］功能，用户可自己修改字形</source>
        <translation>[Font Düzenleyici] ile karakter şekillerini kendiniz değiştirebilirsiniz</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>开启软键盘</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation>Değişken ekle</translation>
    </message>
    <message>
        <source>保存/打印</source>
        <translation>Kaydet/Bas</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Uzaklaş</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Yakınlaş</translation>
    </message>
    <message>
        <source>5点阵</source>
        <translation>5 nokta</translation>
    </message>
    <message>
        <source>7点阵</source>
        <translation>7 nokta</translation>
    </message>
    <message>
        <source>9点阵</source>
        <translation>9 nokta</translation>
    </message>
    <message>
        <source>12点阵宋体</source>
        <translation>12 nk Song</translation>
    </message>
    <message>
        <source>16点阵宋体</source>
        <translation>16 nk Song</translation>
    </message>
    <message>
        <source>16点阵黑体</source>
        <translation>16 nk Hei</translation>
    </message>
    <message>
        <source>24点阵宋体</source>
        <translation>24 nk Song</translation>
    </message>
    <message>
        <source>24点阵黑体</source>
        <translation>24 nk Hei</translation>
    </message>
    <message>
        <source>列高</source>
        <translation>Sütun yük.</translation>
    </message>
    <message>
        <source>无加粗</source>
        <translation>Kalın yok</translation>
    </message>
    <message>
        <source>加粗1倍</source>
        <translation>Kalın x1</translation>
    </message>
    <message>
        <source>加粗2倍</source>
        <translation>Kalın x2</translation>
    </message>
    <message>
        <source>光栅［X:Y］</source>
        <translation>Izgara [X:Y]</translation>
    </message>
    <message>
        <source>放大比例</source>
        <translation>Büyütme</translation>
    </message>
    <message>
        <source> 插入模式</source>
        <translation> Ekleme modu</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>CURR[X,Y]</source>
        <translation>CURR[X,Y]</translation>
    </message>
    <message>
        <source>新建信息</source>
        <translation>Yeni mesaj</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>字符间距</source>
        <translation>Kar. aralığı</translation>
    </message>
    <message>
        <source>插入/修改</source>
        <translation>Ekle/Düzenle</translation>
    </message>
    <message>
        <source>删除字符</source>
        <translation>Kar. sil</translation>
    </message>
    <message>
        <source>插入图片</source>
        <translation>Resim Ekle</translation>
    </message>
    <message>
        <source>保存为</source>
        <translation>Kaydet…</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Izgara</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>显示控制符</source>
        <translation>Kontrol kar.</translation>
    </message>
    <message>
        <source>行首</source>
        <translation>Satır başı</translation>
    </message>
    <message>
        <source>行尾</source>
        <translation>Satır sonu</translation>
    </message>
    <message>
        <source>字符光标</source>
        <translation>Kar. imleci</translation>
    </message>
    <message>
        <source>像素光标</source>
        <translation>Piksel imleci</translation>
    </message>
    <message>
        <source>编辑现有的多字体</source>
        <translation>Çoklu font düz.</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘，点击空白处关闭 </source>
        <translation>Klavyeyi açmak için ızgaraya, kapatmak için boş alana dokunun </translation>
    </message>
</context>
<context>
    <name>PicWidget</name>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>最大支持宽度:%1 高度:%2  当前请求:%3 x %4</source>
        <translation>Maks. genişlik: %1 yükseklik: %2  İstenen: %3 x %4</translation>
    </message>
    <message>
        <source>编辑字符:%1</source>
        <translation>Karakter düzenle: %1</translation>
    </message>
    <message>
        <source>[%1行,%2列]</source>
        <translation>[%1 satır,%2 sütun]</translation>
    </message>
    <message>
        <source>光标[%1,%2]</source>
        <translation>İmleç[%1,%2]</translation>
    </message>
    <message>
        <source>请新创建图片</source>
        <translation>Lütfen yeni resim oluşturun</translation>
    </message>
    <message>
        <source>文件:%1 无法打开</source>
        <translation>Dosya: %1 açılamıyor</translation>
    </message>
    <message>
        <source>请新创建建图片</source>
        <translation>Lütfen yeni resim oluşturun</translation>
    </message>
    <message>
        <source>请输入要编辑的字符</source>
        <translation>Düzenlenecek karakteri girin</translation>
    </message>
    <message>
        <source>信息中的变量数超过了最大值（8）！请减小变量数.</source>
        <translation>Mesajda değişken sayısı maksimumu (8) aşıyor! Lütfen azaltın.</translation>
    </message>
</context>
<context>
    <name>PrintNet</name>
    <message>
        <source>远程主机拒绝连接</source>
        <translation>Uzak sunucu bağlantıyı reddetti</translation>
    </message>
    <message>
        <source>远程主机关闭连接</source>
        <translation>Uzak sunucu bağlantıyı kapattı</translation>
    </message>
    <message>
        <source>远程主机未找到</source>
        <translation>Uzak sunucu bulunamadı</translation>
    </message>
    <message>
        <source>连接到远程主机超时</source>
        <translation>Uzak sunucuya bağlantı zaman aşımı</translation>
    </message>
    <message>
        <source>远程主机拒绝访问</source>
        <translation>Uzak sunucu erişimi reddetti</translation>
    </message>
    <message>
        <source>内容未找到</source>
        <translation>İçerik bulunamadı</translation>
    </message>
    <message>
        <source>通信失败</source>
        <translation>İletişim başarısız</translation>
    </message>
    <message>
        <source>JSON获取成功!</source>
        <translation>JSON alındı!</translation>
    </message>
</context>
<context>
    <name>PrintSetting</name>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>喷印间隔太小,无法正常打印!!!</source>
        <translation>Baskı aralığı çok küçük, düzgün basılamaz!!!</translation>
    </message>
    <message>
        <source>字体宽度为0!!!</source>
        <translation>Font genişliği 0!!!</translation>
    </message>
    <message>
        <source>原字体宽度(%1mm)已不适用于新设置的喷印间隔，已自动调整到最大允许值(%2mm)!</source>
        <translation>Eski font genişliği (%1mm) yeni baskı aralığına uymuyor; izin verilen en büyük değere (%2mm) otomatik ayarlandı!</translation>
    </message>
    <message>
        <source>字体宽度太小,打印字体将会被严重压缩!
建议最小字体宽度为:%1
建议最小喷印间隔为:%2</source>
        <translation>Font genişliği çok küçük, baskı çok sıkışık olacak!
Önerilen en küçük font genişliği: %1
Önerilen en küçük baskı aralığı: %2</translation>
    </message>
    <message>
        <source>分段计米</source>
        <translation>Bölümlü metraj</translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation>Şifre Girin</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>密码错误次数过多，请30秒后再试</source>
        <translation>Çok fazla hatalı şifre, 30 saniye sonra tekrar deneyin</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Şifre:</translation>
    </message>
    <message>
        <source> 不存在</source>
        <translation> mevcut değil</translation>
    </message>
    <message>
        <source>米标显示</source>
        <translation>Metre işareti</translation>
    </message>
    <message>
        <source>跳米设置</source>
        <translation>Metre atlama</translation>
    </message>
    <message>
        <source>取消授权</source>
        <translation>Yetkiyi kaldır</translation>
    </message>
    <message>
        <source>打印电压缩放</source>
        <translation>Baskı volt. ölçeği</translation>
    </message>
    <message>
        <source>计数器3设置</source>
        <translation>Sayaç 3 Ayarları</translation>
    </message>
    <message>
        <source>计数器1设置</source>
        <translation>Sayaç 1 Ayarları</translation>
    </message>
    <message>
        <source>计数器2设置</source>
        <translation>Sayaç 2 Ayarları</translation>
    </message>
    <message>
        <source>计数器设置</source>
        <translation>Sayaç Ayarları</translation>
    </message>
    <message>
        <source>超高速</source>
        <translation>Çok yüksek</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>Yavaş</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Uygulandı</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>是否确认使用推荐设置?</source>
        <translation>Önerilen ayarlar kullanılsın mı?</translation>
    </message>
    <message>
        <source>字体宽度不能为0</source>
        <translation>Font genişliği 0 olamaz</translation>
    </message>
    <message>
        <source>解锁脉冲计数</source>
        <translation>Darbe Sayımı Kilidini Aç</translation>
    </message>
    <message>
        <source>锁定脉冲计数</source>
        <translation>Darbe Sayımını Kilitle</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>正在打印第%1组设置,不可删除</source>
        <translation>%1. ayar grubu basılıyor, silinemez</translation>
    </message>
    <message>
        <source>是否确认删除第%1组设置?</source>
        <translation>%1. ayar grubu silinsin mi?</translation>
    </message>
    <message>
        <source>是否确认删除全部设置?</source>
        <translation>Tüm ayarlar silinsin mi?</translation>
    </message>
    <message>
        <source>是否确认清零计数器1的循环值已经打印次数?</source>
        <translation>Sayaç 1 döngüsünün basılma sayısı sıfırlansın mı?</translation>
    </message>
    <message>
        <source>是否确认清零计数器2的循环值已经打印次数?</source>
        <translation>Sayaç 2 döngüsünün basılma sayısı sıfırlansın mı?</translation>
    </message>
    <message>
        <source>打印模式:</source>
        <translation>Baskı modu:</translation>
    </message>
    <message>
        <source>字体宽度:</source>
        <translation>Font genişliği:</translation>
    </message>
    <message>
        <source>字体加粗:</source>
        <translation>Font kalınlığı:</translation>
    </message>
    <message>
        <source>首行电压(%): </source>
        <translation>İlk satır volt. (%): </translation>
    </message>
    <message>
        <source>行末电压(%): </source>
        <translation>Satır sonu volt. (%): </translation>
    </message>
    <message>
        <source>字高设置(%): </source>
        <translation>Kar. yüksekliği (%): </translation>
    </message>
    <message>
        <source>回收故障处理</source>
        <translation>Oluk arızası işleme</translation>
    </message>
    <message>
        <source>超速暂停打印</source>
        <translation>Aşırı hızda duraklat</translation>
    </message>
    <message>
        <source>故障停止走米</source>
        <translation>Arızada metraj dur</translation>
    </message>
    <message>
        <source>信息上下颠倒</source>
        <translation>Dikey çevir</translation>
    </message>
    <message>
        <source>相位故障关机</source>
        <translation>Faz arızasında kapat</translation>
    </message>
    <message>
        <source>相位故障不打印</source>
        <translation>Faz arızasında basma</translation>
    </message>
    <message>
        <source>电眼误触禁止</source>
        <translation>Fotosel parazit engeli</translation>
    </message>
    <message>
        <source>信息左右颠倒</source>
        <translation>Yatay çevir</translation>
    </message>
    <message>
        <source>不打印走米</source>
        <translation>Basmadan metraj</translation>
    </message>
    <message>
        <source>省点</source>
        <translation>Nokta tasarrufu</translation>
    </message>
    <message>
        <source>调整电压</source>
        <translation>Voltaj ayarı</translation>
    </message>
    <message>
        <source>自然数计米</source>
        <translation>Tam sayı metraj</translation>
    </message>
    <message>
        <source>高压故障关回收槽</source>
        <translation>HV arızası: oluk kapat</translation>
    </message>
    <message>
        <source>字形优化</source>
        <translation>Kar. optimizasyonu</translation>
    </message>
    <message>
        <source>常用设置</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>懒惰模式</source>
        <translation>Tembel mod</translation>
    </message>
    <message>
        <source>贪婪模式</source>
        <translation>Açgözlü mod</translation>
    </message>
    <message>
        <source>均衡模式</source>
        <translation>Dengeli mod</translation>
    </message>
    <message>
        <source>慢速1</source>
        <translation>Yavaş 1</translation>
    </message>
    <message>
        <source>慢速2</source>
        <translation>Yavaş 2</translation>
    </message>
    <message>
        <source>慢速3</source>
        <translation>Yavaş 3</translation>
    </message>
    <message>
        <source>慢速4</source>
        <translation>Yavaş 4</translation>
    </message>
    <message>
        <source>慢速5</source>
        <translation>Yavaş 5</translation>
    </message>
    <message>
        <source>慢速6</source>
        <translation>Yavaş 6</translation>
    </message>
    <message>
        <source>慢速7</source>
        <translation>Yavaş 7</translation>
    </message>
    <message>
        <source>慢速8</source>
        <translation>Yavaş 8</translation>
    </message>
    <message>
        <source>慢速9</source>
        <translation>Yavaş 9</translation>
    </message>
    <message>
        <source>点距调整电压位置:</source>
        <translation>Nokta aralığı volt. konumu:</translation>
    </message>
    <message>
        <source>点距调整值(默认为0):</source>
        <translation>Nokta aralığı ayarı (vars. 0):</translation>
    </message>
    <message>
        <source>去除冗点模式(默认懒惰):</source>
        <translation>Fazla nokta modu (vars. tembel):</translation>
    </message>
    <message>
        <source>行末调整点数(默认为0):</source>
        <translation>Satır sonu ayar noktası (vars. 0):</translation>
    </message>
    <message>
        <source>行末调整点模式:</source>
        <translation>Satır sonu ayar modu:</translation>
    </message>
    <message>
        <source>行末点微调(‰): </source>
        <translation>Satır sonu ince ayar (‰): </translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>电线电缆</source>
        <translation>Tel ve kablo</translation>
    </message>
    <message>
        <source>制药/食品/电子</source>
        <translation>İlaç/Gıda/Elektronik</translation>
    </message>
    <message>
        <source>建筑管材</source>
        <translation>İnşaat boruları</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>新放大板</source>
        <translation>Yeni yükselteç kartı</translation>
    </message>
    <message>
        <source>高速模式</source>
        <translation>Yüksek hız modu</translation>
    </message>
    <message>
        <source>快</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>每条信息只打印一次</source>
        <translation>Her mesajı bir kez bas</translation>
    </message>
    <message>
        <source>检测回收槽</source>
        <translation>Oluğu kontrol et</translation>
    </message>
    <message>
        <source>使用推荐设置</source>
        <translation>Önerileni kullan</translation>
    </message>
    <message>
        <source>不检测喷头盖</source>
        <translation>Kapak kontrolü yok</translation>
    </message>
    <message>
        <source>非字宽</source>
        <translation>Kar. genişliği dışı</translation>
    </message>
    <message>
        <source>使用齿轮泵</source>
        <translation>Dişli pompa kullan</translation>
    </message>
    <message>
        <source>使用回收泵</source>
        <translation>Oluk pompası kullan</translation>
    </message>
    <message>
        <source>复位发送打印数据</source>
        <translation>Sıfırlamada veri gönder</translation>
    </message>
    <message>
        <source>齿轮泵转速预警值</source>
        <translation>Dişli pompa devir sınırı</translation>
    </message>
    <message>
        <source>高压阈值：</source>
        <translation>HV eşiği:</translation>
    </message>
    <message>
        <source>导出随机码文本</source>
        <translation>Rastgele kod aktar</translation>
    </message>
    <message>
        <source>交替扫描隔点(默认为1):</source>
        <translation>Değişimli tarama atlama (vars. 1):</translation>
    </message>
    <message>
        <source>扫描颠倒</source>
        <translation>Ters tarama</translation>
    </message>
    <message>
        <source>冗点比例(默认为0%):</source>
        <translation>Fazla nokta oranı (vars. ％0):</translation>
    </message>
    <message>
        <source>打印时绿灯常亮</source>
        <translation>Baskıda yeşil lamba yanık</translation>
    </message>
    <message>
        <source>起始值: </source>
        <translation>Başlangıç: </translation>
    </message>
    <message>
        <source>结束值: </source>
        <translation>Bitiş: </translation>
    </message>
    <message>
        <source>重复数: </source>
        <translation>Tekrar: </translation>
    </message>
    <message>
        <source>增量值: </source>
        <translation>Artış: </translation>
    </message>
    <message>
        <source>当前值: </source>
        <translation>Mevcut değer: </translation>
    </message>
    <message>
        <source>重设值</source>
        <translation>Sıfırlama değeri</translation>
    </message>
    <message>
        <source>清零</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>小数点位数</source>
        <translation>Ondalık basamak</translation>
    </message>
    <message>
        <source>可变长度</source>
        <translation>Değişken uzunluk</translation>
    </message>
    <message>
        <source>跳米数: </source>
        <translation>Atlanacak metre: </translation>
    </message>
    <message>
        <source>跳米打印</source>
        <translation>Metre atlamalı baskı</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>Sayaç 1</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>Sayaç 2</translation>
    </message>
    <message>
        <source>计数器3</source>
        <translation>Sayaç 3</translation>
    </message>
    <message>
        <source>复位到起始值</source>
        <translation>Başlangıca dön</translation>
    </message>
    <message>
        <source>生产日期:</source>
        <translation>Üretim tarihi:</translation>
    </message>
    <message>
        <source>yyyy年MM月dd日</source>
        <translation>yyyy年MM月dd日</translation>
    </message>
    <message>
        <source>yyyy年MM月dd日hh:mm</source>
        <translation>yyyy年MM月dd日hh:mm</translation>
    </message>
    <message>
        <source>计数器保存关机值</source>
        <translation>Kapanışta sayacı sakla</translation>
    </message>
    <message>
        <source>有效期(天):</source>
        <translation>Son kullanma (gün):</translation>
    </message>
    <message>
        <source>循环产品计数</source>
        <translation>Döngüsel ürün sayacı</translation>
    </message>
    <message>
        <source>分段计米1</source>
        <translation>Bölüm metraj 1</translation>
    </message>
    <message>
        <source>分段计米2</source>
        <translation>Bölüm metraj 2</translation>
    </message>
    <message>
        <source>添 加</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>插 入</source>
        <translation>Araya ekle</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>全部删除</source>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>清零循环</source>
        <translation>Döngüyü sıfırla</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>起始位置: </source>
        <translation>Başlangıç konumu: </translation>
    </message>
    <message>
        <source>交替间隔: </source>
        <translation>Değişim aralığı: </translation>
    </message>
    <message>
        <source>重复次数: </source>
        <translation>Tekrar sayısı: </translation>
    </message>
    <message>
        <source>无交替</source>
        <translation>Değişim yok</translation>
    </message>
    <message>
        <source>普通交替</source>
        <translation>Normal değişim</translation>
    </message>
    <message>
        <source>电眼触发交替</source>
        <translation>Fotosel değişim</translation>
    </message>
    <message>
        <source>首尾交替</source>
        <translation>Baş/son değişim</translation>
    </message>
    <message>
        <source> 距离尾部(mm):</source>
        <translation> Sona mesafe (mm):</translation>
    </message>
    <message>
        <source>隐藏打印值</source>
        <translation>Gizli baskı değeri</translation>
    </message>
    <message>
        <source>打印条件倍数值:</source>
        <translation>Baskı koşulu katsayısı:</translation>
    </message>
    <message>
        <source>隐藏值米标:</source>
        <translation>Gizli değer metre işareti:</translation>
    </message>
    <message>
        <source>使用隐藏功能时必须使用计数器1 </source>
        <translation>Gizli işlev için sayaç 1 kullanılmalı </translation>
    </message>
    <message>
        <source>交替打印设置</source>
        <translation>Değişimli Baskı</translation>
    </message>
    <message>
        <source>更换信息文件时执行的动作:</source>
        <translation>Mesaj dosyası değişince:</translation>
    </message>
    <message>
        <source>产品计数器自动清0</source>
        <translation>Ürün sayacını sıfırla</translation>
    </message>
    <message>
        <source>总产品计数器自动清0</source>
        <translation>Toplam sayacı sıfırla</translation>
    </message>
    <message>
        <source>外接显示屏:</source>
        <translation>Harici ekran:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>小屏</source>
        <translation>Küçük</translation>
    </message>
    <message>
        <source>大屏</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>显示屏显示:</source>
        <translation>Ekranda göster:</translation>
    </message>
    <message>
        <source>总产品计数值</source>
        <translation>Toplam ürün sayısı</translation>
    </message>
    <message>
        <source>整体缩放(%) :</source>
        <translation>Genel ölçek (%) :</translation>
    </message>
    <message>
        <source>墨线时间:</source>
        <translation>Jet süresi:</translation>
    </message>
    <message>
        <source>开机次数:</source>
        <translation>Açılış sayısı:</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>墨线时间</source>
        <translation>Jet süresi</translation>
    </message>
    <message>
        <source>builTime:%1</source>
        <translation>Derleme zamanı: %1</translation>
    </message>
    <message>
        <source>fpgaVersionNum: %1</source>
        <translation>FPGA sürüm no.: %1</translation>
    </message>
    <message>
        <source>FPGAType: %1</source>
        <translation>FPGA tipi: %1</translation>
    </message>
    <message>
        <source>FPGAChip: %1</source>
        <translation>FPGA yongası: %1</translation>
    </message>
    <message>
        <source>FPGAVersion: %1</source>
        <translation>FPGA sürümü: %1</translation>
    </message>
    <message>
        <source>提示：交替参数不正确</source>
        <translation>Uyarı: dönüşümlü baskı değerleri hatalı</translation>
    </message>
    <message>
        <source>要求：起始位置&lt;交替间隔</source>
        <translation>Gerekli: başlangıç konumu &lt; dönüşüm aralığı</translation>
    </message>
    <message>
        <source>要求：（重复次数+起始位置）&lt;交替间隔</source>
        <translation>Gerekli: (tekrar sayısı + başlangıç konumu) &lt; dönüşüm aralığı</translation>
    </message>
    <message>
        <source>随机码文件为空，不需要导出</source>
        <translation>Rastgele kod dosyası boş: aktarılacak bir şey yok</translation>
    </message>
    <message>
        <source>随机码文本将展出到U盘，请插入U盘</source>
        <translation>Rastgele kodlar USB&apos;ye aktarılacak, lütfen USB bellek takın</translation>
    </message>
    <message>
        <source>正在导出随机码文件到U盘......</source>
        <translation>Rastgele kod dosyası USB belleğe aktarılıyor......</translation>
    </message>
    <message>
        <source>是否立即重新计米?</source>
        <translation>Metraj şimdi yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>提示：可变长度参数不正确</source>
        <translation>Uyarı: değişken uzunluk değerleri hatalı</translation>
    </message>
    <message>
        <source>要求：调整长度小于喷印间隔</source>
        <translation>Gerekli: ayar uzunluğu baskı aralığından küçük olmalı</translation>
    </message>
</context>
<context>
    <name>PulseNumFix</name>
    <message>
        <source>根据速度</source>
        <translation>Hıza göre</translation>
    </message>
    <message>
        <source>根据喷印</source>
        <translation>Baskıya göre</translation>
    </message>
    <message>
        <source>根据脉冲数</source>
        <translation>Darbeye göre</translation>
    </message>
    <message>
        <source>根据同步器参数</source>
        <translation>Enkodere göre</translation>
    </message>
    <message>
        <source>实际皮带速度(毫米/秒):</source>
        <translation>Gerçek bant hızı (mm/sn):</translation>
    </message>
    <message>
        <source>实际喷印间隔长度(毫米):</source>
        <translation>Gerçek baskı aralığı (mm):</translation>
    </message>
    <message>
        <source>长度(毫米):</source>
        <translation>Uzunluk (mm):</translation>
    </message>
    <message>
        <source>同步脉冲数</source>
        <translation>Senkron darbe</translation>
    </message>
    <message>
        <source>同步器直径(毫米):</source>
        <translation>Enkoder çapı (mm):</translation>
    </message>
    <message>
        <source>脉冲数/转:</source>
        <translation>Darbe/tur:</translation>
    </message>
    <message>
        <source>脉冲数修正</source>
        <translation>Darbe Düzeltme</translation>
    </message>
    <message>
        <source>速度不应该为0</source>
        <translation>Hız 0 olmamalı</translation>
    </message>
    <message>
        <source>实际同步长度不应该为0</source>
        <translation>Gerçek senkron uzunluğu 0 olmamalı</translation>
    </message>
    <message>
        <source>长度不应该为0</source>
        <translation>Uzunluk 0 olmamalı</translation>
    </message>
    <message>
        <source>直径不应该为0</source>
        <translation>Çap 0 olmamalı</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>脉冲数/毫米必须大于0</source>
        <translation>Darbe/mm 0&apos;dan büyük olmalı</translation>
    </message>
</context>
<context>
    <name>QBarCode</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>条形码类型</source>
        <translation>Barkod tipi</translation>
    </message>
    <message>
        <source>条形码高度</source>
        <translation>Barkod yüksekliği</translation>
    </message>
    <message>
        <source>条码宽度</source>
        <translation>Çubuk genişliği</translation>
    </message>
    <message>
        <source>1点</source>
        <translation>1 nokta</translation>
    </message>
    <message>
        <source>2点</source>
        <translation>2 nokta</translation>
    </message>
    <message>
        <source>3点</source>
        <translation>3 nokta</translation>
    </message>
    <message>
        <source>4点</source>
        <translation>4 nokta</translation>
    </message>
    <message>
        <source>5点</source>
        <translation>5 nokta</translation>
    </message>
    <message>
        <source>6点</source>
        <translation>6 nokta</translation>
    </message>
    <message>
        <source>文本1</source>
        <translation>Metin 1</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>Sayaç 1</translation>
    </message>
    <message>
        <source>文本2</source>
        <translation>Metin 2</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>Sayaç 2</translation>
    </message>
    <message>
        <source>文本3</source>
        <translation>Metin 3</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>增加数字行</source>
        <translation>Rakam satırı ekle</translation>
    </message>
    <message>
        <source>墨水类型</source>
        <translation>Mürekkep tipi</translation>
    </message>
    <message>
        <source>黑墨</source>
        <translation>Koyu mürekkep</translation>
    </message>
    <message>
        <source>白墨</source>
        <translation>Beyaz mürekkep</translation>
    </message>
    <message>
        <source>显示缩放</source>
        <translation>Görüntü ölçeği</translation>
    </message>
    <message>
        <source>插入文档</source>
        <translation>Belge ekle</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>FileName</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>条码保存</source>
        <translation>Barkodu kaydet</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>条形码内容无法用所选条码类型编码:</source>
        <translation>Barkod içeriği seçilen barkod tipiyle kodlanamıyor:</translation>
    </message>
    <message>
        <source>文件未保存</source>
        <translation>Dosya kaydedilmedi</translation>
    </message>
    <message>
        <source>%1点</source>
        <translation>%1 nokta</translation>
    </message>
    <message>
        <source>标签宽度:%1,标签高度:%2,文本宽度:%3</source>
        <translation>Etiket genişliği:%1, etiket yüksekliği:%2, metin genişliği:%3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>起始值</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>结束值</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>循环值</source>
        <translation>Döngü</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Vazgeç</translation>
    </message>
</context>
<context>
    <name>RandomCodeLog</name>
    <message>
        <source>未检测到U盘，随机码文件未导出!</source>
        <translation>USB bellek algılanmadı, rastgele kod dosyası aktarılmadı!</translation>
    </message>
    <message>
        <source>随机码文件导出U盘失败!</source>
        <translation>Rastgele kod dosyası USB belleğe aktarılamadı!</translation>
    </message>
    <message>
        <source>随机码文件导出完成.</source>
        <translation>Rastgele kod dosyası aktarıldı.</translation>
    </message>
</context>
<context>
    <name>RemoteExchange</name>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>是否接收新的信息!</source>
        <translation>Yeni mesaj alınsın mı?</translation>
    </message>
</context>
<context>
    <name>SaveFileLog</name>
    <message>
        <source>保存失败：%1</source>
        <translation>Kaydedilemedi: %1</translation>
    </message>
</context>
<context>
    <name>SceneEditOption</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Kaydet…</translation>
    </message>
    <message>
        <source>新增图元</source>
        <translation>Öğe ekle</translation>
    </message>
    <message>
        <source>编辑图元</source>
        <translation>Öğe düzenle</translation>
    </message>
    <message>
        <source>删除图元</source>
        <translation>Öğe sil</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Yakınlaş</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Uzaklaş</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>文档已经改变，是否保存?</source>
        <translation>Belge değişti. Kaydedilsin mi?</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>Kaydetme</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>错误</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>无法加载中文翻译文件</source>
        <translation>Çince çeviri dosyası yüklenemiyor</translation>
    </message>
</context>
<context>
    <name>SysPara</name>
    <message>
        <source>参数文件%1的参数超出范围,已恢复默认: %2</source>
        <translation>%1 parametre dosyası aralık dışında, varsayılan geri yüklendi: %2</translation>
    </message>
    <message>
        <source>There is no Volte Para File.</source>
        <translation>Voltaj parametre dosyası yok.</translation>
    </message>
    <message>
        <source>注意，电压文件大小不对！</source>
        <translation>Dikkat, voltaj dosyasının boyutu hatalı!</translation>
    </message>
</context>
<context>
    <name>SystemManage</name>
    <message>
        <source>自动</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>请先确认已经关闭回收槽，确认进入自动模式?</source>
        <translation>Önce oluğun kapalı olduğundan emin olun. Otomatik moda geçilsin mi?</translation>
    </message>
    <message>
        <source>是否确认进入手动模式?</source>
        <translation>Manuel moda geçilsin mi?</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>请先移开喷头盖!</source>
        <translation>Önce baskı kafası kapağını çıkarın!</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Basınç</translation>
    </message>
    <message>
        <source>压缩机</source>
        <translation>Kompresör</translation>
    </message>
    <message>
        <source>是否确认启动自动清洗?</source>
        <translation>Otomatik yıkama başlatılsın mı?</translation>
    </message>
    <message>
        <source>是否确认墨水排除，加入清洗剂?</source>
        <translation>Mürekkep boşaltılıp yıkama solventi doldurulsun mu?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>正在排气,是否停止?</source>
        <translation>Hava alınıyor. Durdurulsun mu?</translation>
    </message>
    <message>
        <source>恢复出厂设置成功，请重新关机上电</source>
        <translation>Fabrika ayarları geri yüklendi, lütfen kapatıp yeniden açın</translation>
    </message>
    <message>
        <source>校准触摸屏</source>
        <translation>Dokunmatik Ekran Kalibrasyonu</translation>
    </message>
    <message>
        <source>是否确认开始校准程序？请小心进行校准！</source>
        <translation>Kalibrasyon başlatılsın mı? Lütfen dikkatli kalibre edin!</translation>
    </message>
    <message>
        <source>切换电阻屏</source>
        <translation>Rezistif ekran</translation>
    </message>
    <message>
        <source>切换电容屏</source>
        <translation>Kapasitif ekran</translation>
    </message>
    <message>
        <source>是否确认切换屏幕!</source>
        <translation>Ekran tipi değiştirilsin mi?</translation>
    </message>
    <message>
        <source>切换失败</source>
        <translation>Değiştirme başarısız</translation>
    </message>
    <message>
        <source>切换成功</source>
        <translation>Değiştirme başarılı</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>更新失败！</source>
        <translation>Güncelleme başarısız!</translation>
    </message>
    <message>
        <source>是否确认导出配置到U盘?</source>
        <translation>Ayarlar USB belleğe aktarılsın mı?</translation>
    </message>
    <message>
        <source>成功导出配置到U盘</source>
        <translation>Ayarlar USB belleğe aktarıldı</translation>
    </message>
    <message>
        <source>检测不到U盘</source>
        <translation>USB bellek algılanmadı</translation>
    </message>
    <message>
        <source>导出失败!</source>
        <translation>Aktarma başarısız!</translation>
    </message>
    <message>
        <source>是否确认从U盘导入配置?</source>
        <translation>Ayarlar USB bellekten alınsın mı?</translation>
    </message>
    <message>
        <source>从U盘成功导入配置，重启后生效!</source>
        <translation>Ayarlar USB bellekten alındı, yeniden başlatınca geçerli olur!</translation>
    </message>
    <message>
        <source>配置文件/udisk/sysPara.bin不存在!</source>
        <translation>/udisk/sysPara.bin ayar dosyası yok!</translation>
    </message>
    <message>
        <source>配置文件大小不对,导入失败!</source>
        <translation>Ayar dosyasının boyutu hatalı, içe alma başarısız!</translation>
    </message>
    <message>
        <source>导入失败!</source>
        <translation>İçe alma başarısız!</translation>
    </message>
    <message>
        <source>是否确认更新字库?</source>
        <translation>Fontlar güncellensin mi?</translation>
    </message>
    <message>
        <source>更新字库成功,重启后生效!</source>
        <translation>Fontlar güncellendi, yeniden başlatınca geçerli olur!</translation>
    </message>
    <message>
        <source>没找到对应字库，更新失败!</source>
        <translation>Uygun font bulunamadı, güncelleme başarısız!</translation>
    </message>
    <message>
        <source>是否确认导出字库到U盘?</source>
        <translation>Fontlar USB belleğe aktarılsın mı?</translation>
    </message>
    <message>
        <source>字库导出完成!</source>
        <translation>Fontlar aktarıldı!</translation>
    </message>
    <message>
        <source>U盘不可识别!</source>
        <translation>USB bellek tanınmadı!</translation>
    </message>
    <message>
        <source>密码不正确！</source>
        <translation>Şifre yanlış!</translation>
    </message>
    <message>
        <source>是否确认更新系统?</source>
        <translation>Sistem güncellensin mi?</translation>
    </message>
    <message>
        <source>系统更新成功,重启后生效!</source>
        <translation>Sistem güncellendi, yeniden başlatınca geçerli olur!</translation>
    </message>
    <message>
        <source>文件不存在!</source>
        <translation>Dosya yok!</translation>
    </message>
    <message>
        <source>是否确认更新软件?</source>
        <translation>Yazılım güncellensin mi?</translation>
    </message>
    <message>
        <source>软件更新成功,重启后生效!</source>
        <translation>Yazılım güncellendi, yeniden başlatınca geçerli olur!</translation>
    </message>
    <message>
        <source>找不到更新软件！</source>
        <translation>Güncelleme yazılımı bulunamadı!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>手动控制泵阀</source>
        <translation>Pompa/valf
manuel kontrol</translation>
    </message>
    <message>
        <source>齿轮泵开 </source>
        <translation>Dişli pompa açık </translation>
    </message>
    <message>
        <source>齿轮泵关</source>
        <translation>Dişli pompa kapalı</translation>
    </message>
    <message>
        <source>回收槽开</source>
        <translation>Oluk aç</translation>
    </message>
    <message>
        <source>回收槽关</source>
        <translation>Oluk kapat</translation>
    </message>
    <message>
        <source>泄压阀</source>
        <translation>Tahliye valfi</translation>
    </message>
    <message>
        <source>粘度泵</source>
        <translation>Visk. pompası</translation>
    </message>
    <message>
        <source>混合阀</source>
        <translation>Karışım valfi</translation>
    </message>
    <message>
        <source>主墨泵</source>
        <translation>Ana mür. pompası</translation>
    </message>
    <message>
        <source>墨水阀</source>
        <translation>Mürekkep valfi</translation>
    </message>
    <message>
        <source>循环阀</source>
        <translation>Sirkülasyon valfi</translation>
    </message>
    <message>
        <source>回收泵</source>
        <translation>Oluk pompası</translation>
    </message>
    <message>
        <source>更新软件</source>
        <translation>Yazılım güncelle</translation>
    </message>
    <message>
        <source>更新字库</source>
        <translation>Font güncelle</translation>
    </message>
    <message>
        <source>导出字库</source>
        <translation>Font aktar</translation>
    </message>
    <message>
        <source>屏幕校正</source>
        <translation>Ekran kalibr.</translation>
    </message>
    <message>
        <source>时间设置</source>
        <translation>Saat ayarı</translation>
    </message>
    <message>
        <source>排气</source>
        <translation>Hava al</translation>
    </message>
    <message>
        <source>导出配置到U盘</source>
        <translation>Ayarları USB&apos;ye aktar</translation>
    </message>
    <message>
        <source>从U盘导入配置</source>
        <translation>Ayarları USB&apos;den al</translation>
    </message>
    <message>
        <source>出厂设置</source>
        <translation>Fabrika ayarı</translation>
    </message>
    <message>
        <source>自动清洗</source>
        <translation>Oto. yıkama</translation>
    </message>
    <message>
        <source>切换屏幕</source>
        <translation>Ekran değiştir</translation>
    </message>
    <message>
        <source>系统升级</source>
        <translation>Sistem yükselt</translation>
    </message>
</context>
<context>
    <name>SystemSetting</name>
    <message>
        <source>错误</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>实际频率不能为%1</source>
        <translation>Gerçek frekans %1 olamaz</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Uygulandı</translation>
    </message>
    <message>
        <source>是否更新高压包电流数据?</source>
        <translation>HV modülü akım verileri güncellensin mi?</translation>
    </message>
    <message>
        <source>喷头盖未关,请先关喷头盖!</source>
        <translation>Baskı kafası kapağı açık, önce kapağı kapatın!</translation>
    </message>
    <message>
        <source>墨线开关未开,请先打开墨线开关!</source>
        <translation>Jet kapalı, önce jeti açın!</translation>
    </message>
    <message>
        <source>回收槽未全部打开!</source>
        <translation>Oluk tam açılmadı!</translation>
    </message>
    <message>
        <source>自动搜索耗时较长，期间请不要进行其他操作，是否确认自动搜索最佳晶振电压?</source>
        <translation>Otomatik arama uzun sürer; bu sırada başka işlem yapmayın. En iyi modülasyon voltajı aransın mı?</translation>
    </message>
    <message>
        <source>自动搜索耗时较长，是否确认自动搜索当前频率2K范围内最佳晶振频率?</source>
        <translation>Otomatik arama uzun sürer. Mevcut frekansın 2K aralığında en iyi modülasyon frekansı aransın mı?</translation>
    </message>
    <message>
        <source>搜索的起始频率%1 HZ超出范围?</source>
        <translation>Arama başlangıç frekansı %1 HZ aralık dışında mı?</translation>
    </message>
    <message>
        <source>高压设置完成</source>
        <translation>HV ayarı tamamlandı</translation>
    </message>
    <message>
        <source>High voltage %1   ---  value %2</source>
        <translation>Yüksek gerilim %1   ---  değer %2</translation>
    </message>
    <message>
        <source>Oscillator voltage %1   --- 最长高电平时钟 %2</source>
        <translation>Oscillator voltage %1   --- en uzun yüksek seviye saati %2</translation>
    </message>
    <message>
        <source>最佳晶振电压完成</source>
        <translation>En iyi modülasyon voltajı bulundu</translation>
    </message>
    <message>
        <source>Oscillator Freq %1   --- 最长高电平时钟 %2</source>
        <translation>Oscillator Freq %1   --- en uzun yüksek seviye saati %2</translation>
    </message>
    <message>
        <source>最佳晶振频率完成</source>
        <translation>En iyi modülasyon frekansı bulundu</translation>
    </message>
    <message>
        <source>停止清洗</source>
        <translation>Yıkamayı Durdur</translation>
    </message>
    <message>
        <source>开始清洗</source>
        <translation>Yıkamayı Başlat</translation>
    </message>
    <message>
        <source>自动清洗时间约为一分钟，然后自动停止</source>
        <translation>Otomatik yıkama yaklaşık bir dakika sürer, sonra kendiliğinden durur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>正在喷嘴逆清洗......</source>
        <translation>Meme ters yıkaması yapılıyor......</translation>
    </message>
    <message>
        <source>清洗完成</source>
        <translation>Yıkama tamamlandı</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>晶振电压(%):</source>
        <translation>Modülasyon (%):</translation>
    </message>
    <message>
        <source>压力:</source>
        <translation>Basınç:</translation>
    </message>
    <message>
        <source>高压包容差:</source>
        <translation>HV toleransı:</translation>
    </message>
    <message>
        <source>粘度:</source>
        <translation>Viskozite:</translation>
    </message>
    <message>
        <source>回收泵力度(%):</source>
        <translation>Oluk pompası (%):</translation>
    </message>
    <message>
        <source>喷头温度:</source>
        <translation>Kafa sıcaklığı:</translation>
    </message>
    <message>
        <source>粘度校正(%):</source>
        <translation>Visk. düzelt. (%):</translation>
    </message>
    <message>
        <source>晶振频率:</source>
        <translation>Mod. frekansı:</translation>
    </message>
    <message>
        <source>粘度泵动作间隔(秒):</source>
        <translation>Visk. pompa aralığı (sn):</translation>
    </message>
    <message>
        <source>频率修正:</source>
        <translation>Frek. düzelt.:</translation>
    </message>
    <message>
        <source>回收槽开关时间:</source>
        <translation>Oluk aç/kapa süresi:</translation>
    </message>
    <message>
        <source>喷嘴直径:</source>
        <translation>Meme çapı:</translation>
    </message>
    <message>
        <source>隔膜位置:</source>
        <translation>Diyafram konumu:</translation>
    </message>
    <message>
        <source>电机电流:</source>
        <translation>Motor akımı:</translation>
    </message>
    <message>
        <source>隔膜位置偏移:</source>
        <translation>Diyafram ofseti:</translation>
    </message>
    <message>
        <source>墨水温度:</source>
        <translation>Mürekkep sıcak.:</translation>
    </message>
    <message>
        <source> 信息编辑模式:</source>
        <translation> Mesaj düz. modu:</translation>
    </message>
    <message>
        <source>脉冲计数器:</source>
        <translation>Darbe sayacı:</translation>
    </message>
    <message>
        <source>风扇开启温度:</source>
        <translation>Fan açma sıcak.:</translation>
    </message>
    <message>
        <source>新晶振</source>
        <translation>Yeni kristal</translation>
    </message>
    <message>
        <source>文本模式</source>
        <translation>Metin modu</translation>
    </message>
    <message>
        <source>点阵模式</source>
        <translation>Nokta matris</translation>
    </message>
    <message>
        <source>场景模式</source>
        <translation>Sahne modu</translation>
    </message>
    <message>
        <source>重置高压</source>
        <translation>HV sıfırla</translation>
    </message>
    <message>
        <source>喷嘴逆清洗</source>
        <translation>Ters yıkama</translation>
    </message>
    <message>
        <source>界面语言设置</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>搜索最佳晶振频率</source>
        <translation>En iyi mod. frek. ara</translation>
    </message>
    <message>
        <source>搜索最佳晶振电压</source>
        <translation>En iyi mod. volt. ara</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>Uygula</translation>
    </message>
</context>
<context>
    <name>TextEditOption</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>插变量</source>
        <translation>Değişken</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Kaydet…</translation>
    </message>
    <message>
        <source>wenquanyi</source>
        <translation>wenquanyi</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>点</source>
        <translation>px</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>文档已经改变，是否保存?</source>
        <translation>Belge değişti. Kaydedilsin mi?</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>Kaydetme</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>信息文件太大,无法打开: %1</source>
        <translation>Mesaj dosyası açılamayacak kadar büyük: %1</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Dosya açılamıyor</translation>
    </message>
    <message>
        <source>是否确认将文件内容追加到打开的文件?</source>
        <translation>Dosya içeriği açık dosyanın sonuna eklensin mi?</translation>
    </message>
    <message>
        <source>文件名无效,请重新输入!</source>
        <translation>Geçersiz dosya adı, lütfen yeniden girin!</translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>Hatırlatma</translation>
    </message>
    <message>
        <source>检测到有图片 %1 来自U盘，是否拷贝图片到本地?</source>
        <translation>USB bellekte %1 resmi bulundu. Yazıcıya kopyalansın mı?</translation>
    </message>
    <message>
        <source>图片 %1 拷贝失败!</source>
        <translation>%1 resmi kopyalanamadı!</translation>
    </message>
    <message>
        <source>以.txt保存将丢失所有格式，你是否愿意保存为.html格式?</source>
        <translation>.txt olarak kaydetmek tüm biçimi siler. .html olarak kaydedilsin mi?</translation>
    </message>
    <message>
        <source>无法保存文件</source>
        <translation>Dosya kaydedilemiyor</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>二维码变量设置</source>
        <translation>QR Kod Değişkeni</translation>
    </message>
    <message>
        <source>条形码变量设置</source>
        <translation>Barkod Değişkeni</translation>
    </message>
</context>
<context>
    <name>TimeSettingDialog</name>
    <message>
        <source>设置时间</source>
        <translation>Saat Ayarı</translation>
    </message>
    <message>
        <source>年：</source>
        <translation>Yıl:</translation>
    </message>
    <message>
        <source>月：</source>
        <translation>Ay:</translation>
    </message>
    <message>
        <source>日:</source>
        <translation>Gün:</translation>
    </message>
    <message>
        <source>时：</source>
        <translation>Saat:</translation>
    </message>
    <message>
        <source>分：</source>
        <translation>Dak:</translation>
    </message>
    <message>
        <source>秒:</source>
        <translation>Sn:</translation>
    </message>
</context>
<context>
    <name>TriggerCtrl</name>
    <message>
        <source>延时(毫米):</source>
        <translation>Gecikme (mm):</translation>
    </message>
    <message>
        <source>延时(毫秒):</source>
        <translation>Gecikme (ms):</translation>
    </message>
    <message>
        <source>触发延时(毫米)</source>
        <translation>Tetik gecik. (mm)</translation>
    </message>
    <message>
        <source>重复间隔(毫米)</source>
        <translation>Tekrar aral. (mm)</translation>
    </message>
    <message>
        <source>封锁间隔(毫米)</source>
        <translation>Blok aralığı (mm)</translation>
    </message>
    <message>
        <source>触发延时(毫秒)</source>
        <translation>Tetik gecik. (ms)</translation>
    </message>
    <message>
        <source>重复间隔(毫秒)</source>
        <translation>Tekrar aral. (ms)</translation>
    </message>
    <message>
        <source>封锁时间(毫秒)</source>
        <translation>Blok süresi (ms)</translation>
    </message>
    <message>
        <source>喷印比例(%)</source>
        <translation>Baskı oranı (%)</translation>
    </message>
    <message>
        <source>字符宽度</source>
        <translation>Kar. genişliği</translation>
    </message>
    <message>
        <source>提示：参数不正确</source>
        <translation>Not: parametre hatalı</translation>
    </message>
    <message>
        <source>脉冲数/毫米必须小于256</source>
        <translation>Darbe/mm 256&apos;dan küçük olmalı</translation>
    </message>
    <message>
        <source>要求：触发长度小于喷印间隔</source>
        <translation>Gerekli: tetik uzunluğu baskı aralığından küçük olmalı</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Uygulandı</translation>
    </message>
    <message>
        <source>封锁间隔(毫秒)</source>
        <translation>Blok aralığı (ms)</translation>
    </message>
    <message>
        <source>触发模式</source>
        <translation>Tetik modu</translation>
    </message>
    <message>
        <source>同步器触发</source>
        <translation>Enkoder tetik</translation>
    </message>
    <message>
        <source>光电电平触发</source>
        <translation>Fotosel seviye</translation>
    </message>
    <message>
        <source>光电边沿触发</source>
        <translation>Fotosel kenar</translation>
    </message>
    <message>
        <source>延时触发</source>
        <translation>Gecikmeli tetik</translation>
    </message>
    <message>
        <source>脉冲数/毫米</source>
        <translation>Darbe/mm</translation>
    </message>
    <message>
        <source>喷印间隔(毫米)</source>
        <translation>Baskı aralığı (mm)</translation>
    </message>
    <message>
        <source>脉冲数修正</source>
        <translation>Darbe Düzeltme</translation>
    </message>
    <message>
        <source>同步喷印模式</source>
        <translation>Senkron baskı modu</translation>
    </message>
    <message>
        <source>字符宽度:</source>
        <translation>Kar. genişliği:</translation>
    </message>
    <message>
        <source>镜象交替类型</source>
        <translation>Ayna değişim tipi</translation>
    </message>
    <message>
        <source>电眼清零</source>
        <translation>Fotosel sıfırlama</translation>
    </message>
    <message>
        <source>镜像交替间隔</source>
        <translation>Ayna değişim aralığı</translation>
    </message>
    <message>
        <source>脉冲信号值:</source>
        <translation>Darbe sinyal değeri:</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>Tekrar sayısı</translation>
    </message>
    <message>
        <source>同步打印</source>
        <translation>Senkron baskı</translation>
    </message>
    <message>
        <source>同步器清零</source>
        <translation>Enkoder sıfırlama</translation>
    </message>
    <message>
        <source>间隔模式:</source>
        <translation>Aralık modu:</translation>
    </message>
    <message>
        <source>产生脉冲所需计数:</source>
        <translation>Darbe başına sayım:</translation>
    </message>
    <message>
        <source>脉冲输出使能</source>
        <translation>Darbe çıkışı etkin</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>行末&lt;-&gt;行首</source>
        <translation>Satır sonu&lt;-&gt;Satır başı</translation>
    </message>
    <message>
        <source>行首&lt;-&gt;行首</source>
        <translation>Satır başı&lt;-&gt;Satır başı</translation>
    </message>
    <message>
        <source>按字符宽度</source>
        <translation>Kar. genişliğine göre</translation>
    </message>
    <message>
        <source>按喷印比例</source>
        <translation>Baskı oranına göre</translation>
    </message>
    <message>
        <source>禁止电眼清零</source>
        <translation>Fotosel sıfırlama yok</translation>
    </message>
    <message>
        <source>允许电眼复位</source>
        <translation>Fotosel sıfırlamaya izin</translation>
    </message>
    <message>
        <source>允许电眼立即复位</source>
        <translation>Fotosel anında sıfırlama</translation>
    </message>
    <message>
        <source>同步器正反转打印</source>
        <translation>Enkoder ileri+geri baskı</translation>
    </message>
    <message>
        <source>同步器只正转打印</source>
        <translation>Enkoder yalnız ileri</translation>
    </message>
    <message>
        <source>同步器只反转打印</source>
        <translation>Enkoder yalnız geri</translation>
    </message>
    <message>
        <source>无镜像打印</source>
        <translation>Aynalama yok</translation>
    </message>
    <message>
        <source>自动水平翻转 </source>
        <translation>Otomatik yatay çevirme </translation>
    </message>
    <message>
        <source>自动垂直翻转</source>
        <translation>Otomatik dikey çevirme</translation>
    </message>
    <message>
        <source>中心对称旋转</source>
        <translation>180° döndür</translation>
    </message>
</context>
<context>
    <name>ZkEdit</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>编辑图案</source>
        <translation>Logo Düzenle</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>İçe al</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>保存为</source>
        <translation>Kaydet…</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Yakınlaş</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Uzaklaş</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>图像扩张</source>
        <translation>Genişlet</translation>
    </message>
    <message>
        <source>图像裁剪</source>
        <translation>Kırp</translation>
    </message>
    <message>
        <source>放大倍数:%1</source>
        <translation>Büyütme: %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>图片已经改变，是否保存?</source>
        <translation>Resim değişti. Kaydedilsin mi?</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>Kaydetme</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Dosya İçe Al</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>图片保存为...</source>
        <translation>Resmi farklı kaydet...</translation>
    </message>
    <message>
        <source>图片另存为...</source>
        <translation>Resmi farklı kaydet...</translation>
    </message>
</context>
<context>
    <name>dlgQrCode</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>DataMatrix</source>
        <translation>DataMatrix</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QRCode</translation>
    </message>
    <message>
        <source>正相打印</source>
        <translation>Normal baskı</translation>
    </message>
    <message>
        <source>反相打印</source>
        <translation>Ters baskı</translation>
    </message>
    <message>
        <source>信息前缀</source>
        <translation>Önek</translation>
    </message>
    <message>
        <source>变量(初值)</source>
        <translation>Değişken (ilk)</translation>
    </message>
    <message>
        <source>计数器(变量)</source>
        <translation>Sayaç (değişken)</translation>
    </message>
    <message>
        <source>信息后缀</source>
        <translation>Sonek</translation>
    </message>
    <message>
        <source>变量增量</source>
        <translation>Değişken artışı</translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation>Otomatik yenile</translation>
    </message>
    <message>
        <source>DM码尺寸:</source>
        <translation>DM boyutu:</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>8 x 18</source>
        <translation>8 x 18</translation>
    </message>
    <message>
        <source>8 x 32</source>
        <translation>8 x 32</translation>
    </message>
    <message>
        <source>12 x 26</source>
        <translation>12 x 26</translation>
    </message>
    <message>
        <source>12 x 36</source>
        <translation>12 x 36</translation>
    </message>
    <message>
        <source>16 x 36</source>
        <translation>16 x 36</translation>
    </message>
    <message>
        <source>16 x 48</source>
        <translation>16 x 48</translation>
    </message>
    <message>
        <source>自动插入时间</source>
        <translation>Saati oto. ekle</translation>
    </message>
    <message>
        <source>插入文档</source>
        <translation>Belge ekle</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Barkod</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>输入内容超出选择DM码尺寸大小，请选择更大的尺寸！</source>
        <translation>İçerik seçilen DM kod boyutunu aşıyor, daha büyük boyut seçin!</translation>
    </message>
    <message>
        <source>二维码内容无法编码，请减少内容！</source>
        <translation>QR kod içeriği kodlanamıyor, lütfen azaltın!</translation>
    </message>
</context>
<context>
    <name>zkWidget</name>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>请新创建建图片</source>
        <translation>Lütfen yeni resim oluşturun</translation>
    </message>
</context>
</TS>
