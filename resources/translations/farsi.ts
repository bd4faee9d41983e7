<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>DevOp</name>
    <message>
        <source>Kv23 send DAC Data.</source>
        <translation>Kv23 send DAC Data.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>DevOp构造函数的sysParam不能为空</source>
        <translation>سازنده DevOp: مقدار sysParam نباید خالی باشد</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>当前行数:%1  冗点数:%2,冗点数过多,请修改您的配置!!</source>
        <translation>تعداد ردیف فعلی: %1  نقاط اضافی: %2، نقاط اضافی زیاد است، لطفاً تنظیمات را اصلاح کنید!!</translation>
    </message>
    <message>
        <source>字高太小或是高压包数据未初始化，您当前错误将忽略所有高压错误</source>
        <translation>ارتفاع حروف خیلی کم است یا داده‌های ماژول HV مقداردهی نشده؛ همه خطاهای HV نادیده گرفته می‌شوند</translation>
    </message>
    <message>
        <source>字高超出范围</source>
        <translation>ارتفاع حروف خارج از محدوده است</translation>
    </message>
    <message>
        <source>在同步计米的情况下无打印串或显示区域为零</source>
        <translation>در متراژ با انکودر، متن چاپ وجود ندارد یا ناحیه نمایش صفر است</translation>
    </message>
    <message>
        <source>在同步计米的情况下喷印同步脉冲数过多，请检查你的配置</source>
        <translation>در متراژ با انکودر، تعداد پالس همگام در هر چاپ زیاد است، تنظیمات را بررسی کنید</translation>
    </message>
    <message>
        <source>喷印字符串太短，请增加字符串长度或在打印设置中减少喷印长度</source>
        <translation>متن چاپ خیلی کوتاه است؛ طول متن را بیشتر کنید یا طول چاپ را در تنظیمات چاپ کم کنید</translation>
    </message>
    <message>
        <source>喷印长度太短，请减少字符串长度或在打印设置中增加喷印长度</source>
        <translation>طول چاپ خیلی کوتاه است؛ طول متن را کم کنید یا طول چاپ را در تنظیمات چاپ بیشتر کنید</translation>
    </message>
</context>
<context>
    <name>DialogAuthorization</name>
    <message>
        <source>输入密码</source>
        <translation>ورود رمز عبور</translation>
    </message>
    <message>
        <source>授权密码:</source>
        <translation>رمز مجوز:</translation>
    </message>
    <message>
        <source>正在校验…</source>
        <translation>در حال بررسی…</translation>
    </message>
</context>
<context>
    <name>DialogCycleprint</name>
    <message>
        <source>1循环范围:0-</source>
        <translation>بازهٔ چرخهٔ 1: 0-</translation>
    </message>
    <message>
        <source>2循环范围:0-</source>
        <translation>بازهٔ چرخهٔ 2: 0-</translation>
    </message>
    <message>
        <source>3循环范围:0-</source>
        <translation>بازهٔ چرخهٔ 3: 0-</translation>
    </message>
    <message>
        <source>4循环范围:0-</source>
        <translation>بازهٔ چرخهٔ 4: 0-</translation>
    </message>
    <message>
        <source>5循环范围:0-</source>
        <translation>بازهٔ چرخهٔ 5: 0-</translation>
    </message>
    <message>
        <source>6循环范围:0-</source>
        <translation>بازهٔ چرخهٔ 6: 0-</translation>
    </message>
    <message>
        <source>1循环次数:</source>
        <translation>تعداد چرخهٔ 1:</translation>
    </message>
    <message>
        <source>2循环次数:</source>
        <translation>تعداد چرخهٔ 2:</translation>
    </message>
    <message>
        <source>3循环次数:</source>
        <translation>تعداد چرخهٔ 3:</translation>
    </message>
    <message>
        <source>4循环次数:</source>
        <translation>تعداد چرخهٔ 4:</translation>
    </message>
    <message>
        <source>5循环次数:</source>
        <translation>تعداد چرخهٔ 5:</translation>
    </message>
    <message>
        <source>6循环次数:</source>
        <translation>تعداد چرخهٔ 6:</translation>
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
        <translation>محلی</translation>
    </message>
    <message>
        <source>U盘文件</source>
        <translation>فایل‌های USB</translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation>حذف فایل</translation>
    </message>
    <message>
        <source>删除全部</source>
        <translation>حذف همه</translation>
    </message>
    <message>
        <source>从U盘导入</source>
        <translation>ورود از USB</translation>
    </message>
    <message>
        <source>导出到U盘</source>
        <translation>انتقال به USB</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>درج</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>قبلی</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>文件操作</source>
        <translation>عملیات فایل</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>U盘未插入或无法识别,请重新插拔设备!</source>
        <translation>فلش USB وصل نیست یا شناسایی نشد، لطفاً آن را جدا و دوباره وصل کنید!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>是否确认将所有文件导出到U盘?</source>
        <translation>همه فایل‌ها به فلش USB منتقل شود؟</translation>
    </message>
    <message>
        <source>成功导出到U盘?</source>
        <translation>با موفقیت به فلش USB منتقل شد؟</translation>
    </message>
    <message>
        <source>导出到U盘失败!</source>
        <translation>انتقال به فلش USB ناموفق بود!</translation>
    </message>
    <message>
        <source>是否确认从U盘导入所有文件?</source>
        <translation>همه فایل‌ها از فلش USB وارد شود؟</translation>
    </message>
    <message>
        <source>成功从U盘导入?</source>
        <translation>با موفقیت از فلش USB وارد شد؟</translation>
    </message>
    <message>
        <source>从U盘导入失败!</source>
        <translation>ورود از فلش USB ناموفق بود!</translation>
    </message>
    <message>
        <source>是否确认删除所有文件?</source>
        <translation>همه فایل‌ها حذف شود؟</translation>
    </message>
    <message>
        <source>是否确认删除当前文件?</source>
        <translation>فایل فعلی حذف شود؟</translation>
    </message>
    <message>
        <source>U盘未插入或U盘根目录下的doc文件夹不存在!</source>
        <translation>فلش USB وصل نیست یا پوشه doc در ریشه آن وجود ندارد!</translation>
    </message>
</context>
<context>
    <name>DialogFontSize</name>
    <message>
        <source>选择字体大小</source>
        <translation>انتخاب اندازه فونت</translation>
    </message>
    <message>
        <source>5点(英)</source>
        <translation>5 نقطه (لاتین)</translation>
    </message>
    <message>
        <source>7点(英)</source>
        <translation>7 نقطه (لاتین)</translation>
    </message>
    <message>
        <source>9点(中/英)</source>
        <translation>9 نقطه (چینی/لاتین)</translation>
    </message>
    <message>
        <source>12点(中/英)</source>
        <translation>12 نقطه (چینی/لاتین)</translation>
    </message>
    <message>
        <source>16点(中/英)</source>
        <translation>16 نقطه (چینی/لاتین)</translation>
    </message>
    <message>
        <source>24点(中/英)</source>
        <translation>24 نقطه (چینی/لاتین)</translation>
    </message>
    <message>
        <source>32点</source>
        <translation>32 نقطه</translation>
    </message>
    <message>
        <source>7点(左横)</source>
        <translation>7 نقطه (افقی چپ)</translation>
    </message>
    <message>
        <source>7点(右横)</source>
        <translation>7 نقطه (افقی راست)</translation>
    </message>
    <message>
        <source>9点(左横)</source>
        <translation>9 نقطه (افقی چپ)</translation>
    </message>
    <message>
        <source>9点(右横)</source>
        <translation>9 نقطه (افقی راست)</translation>
    </message>
    <message>
        <source>7点(孟加拉)</source>
        <translation>7 نقطه (بنگالی)</translation>
    </message>
    <message>
        <source>7点(rf7)</source>
        <translation>7 نقطه (rf7)</translation>
    </message>
    <message>
        <source>21点(rf21)</source>
        <translation>21 نقطه (rf21)</translation>
    </message>
    <message>
        <source>12点(新罗马)</source>
        <translation>12 نقطه (Times)</translation>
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
        <translation>شناسه فونت‌ها</translation>
    </message>
</context>
<context>
    <name>DialogInsertVari</name>
    <message>
        <source>变量插入</source>
        <translation>متغیر</translation>
    </message>
    <message>
        <source>变量类型</source>
        <translation>نوع متغیر</translation>
    </message>
    <message>
        <source>年</source>
        <translation>سال</translation>
    </message>
    <message>
        <source>月</source>
        <translation>ماه</translation>
    </message>
    <message>
        <source>日</source>
        <translation>روز</translation>
    </message>
    <message>
        <source>周</source>
        <translation>هفته</translation>
    </message>
    <message>
        <source>时</source>
        <translation>ساعت</translation>
    </message>
    <message>
        <source>分</source>
        <translation>دقیقه</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>ثانیه</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>شمارنده 1</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>شمارنده 2</translation>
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
        <translation>کد تصادفی 1</translation>
    </message>
    <message>
        <source>计数器3</source>
        <translation>شمارنده 3</translation>
    </message>
    <message>
        <source>第XXX天</source>
        <translation>روز XXX</translation>
    </message>
    <message>
        <source>隐藏变量</source>
        <translation>متغیر پنهان</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>تاریخ انقضا</translation>
    </message>
    <message>
        <source>生产日期</source>
        <translation>تاریخ تولید</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>数字个数</source>
        <translation>تعداد رقم</translation>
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
        <translation>فاصله خطوط و نویسه‌ها</translation>
    </message>
    <message>
        <source>行间距:</source>
        <translation>فاصله خطوط:</translation>
    </message>
    <message>
        <source>0个像素</source>
        <translation>0 پیکسل</translation>
    </message>
    <message>
        <source>1个像素</source>
        <translation>1 پیکسل</translation>
    </message>
    <message>
        <source>2个像素</source>
        <translation>2 پیکسل</translation>
    </message>
    <message>
        <source>3个像素</source>
        <translation>3 پیکسل</translation>
    </message>
    <message>
        <source>4个像素</source>
        <translation>4 پیکسل</translation>
    </message>
    <message>
        <source>5个像素</source>
        <translation>5 پیکسل</translation>
    </message>
    <message>
        <source>6个像素</source>
        <translation>6 پیکسل</translation>
    </message>
    <message>
        <source>7个像素</source>
        <translation>7 پیکسل</translation>
    </message>
    <message>
        <source>字符间距:</source>
        <translation>فاصله نویسه:</translation>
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
        <translation>محلی</translation>
    </message>
    <message>
        <source>U盘文件</source>
        <translation>فایل‌های USB</translation>
    </message>
    <message>
        <source>预览文件内容：</source>
        <translation>پیش‌نمایش محتوا:</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>قبلی</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>请输入文件名：</source>
        <translation>نام فایل را وارد کنید:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>文件名无效,请重新输入!</source>
        <translation>نام فایل نامعتبر است، دوباره وارد کنید!</translation>
    </message>
    <message>
        <source>U盘未插入或U盘根目录下的doc文件夹不存在!</source>
        <translation>فلش USB وصل نیست یا پوشه doc در ریشه آن وجود ندارد!</translation>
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
        <translation>نمایش متر:</translation>
    </message>
    <message>
        <source>目前循环范围:</source>
        <translation>بازهٔ چرخهٔ فعلی:</translation>
    </message>
    <message>
        <source>起始:</source>
        <translation>شروع:</translation>
    </message>
    <message>
        <source>米</source>
        <translation>متر</translation>
    </message>
    <message>
        <source>结束:</source>
        <translation>پایان:</translation>
    </message>
    <message>
        <source>剩余米数:</source>
        <translation>متر باقی‌مانده:</translation>
    </message>
    <message>
        <source>循环次数:</source>
        <translation>تعداد چرخه:</translation>
    </message>
    <message>
        <source>立即重新计米</source>
        <translation>شروع مجدد متراژ</translation>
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
        <translation>پس‌بر</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>انتخاب همه</translation>
    </message>
</context>
<context>
    <name>DlgInputAddr</name>
    <message>
        <source>VPN地址设置</source>
        <translation>تنظیم نشانی VPN</translation>
    </message>
    <message>
        <source>超级节点地址:</source>
        <translation>نشانی ابرگره:</translation>
    </message>
    <message>
        <source>本机VPN地址:</source>
        <translation>نشانی VPN این دستگاه:</translation>
    </message>
    <message>
        <source>不填则不变</source>
        <translation>خالی بماند تغییر نمی‌کند</translation>
    </message>
    <message>
        <source>社区名:</source>
        <translation>نام انجمن:</translation>
    </message>
    <message>
        <source>密钥:</source>
        <translation>کلید:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>VPN设置未能保存</source>
        <translation>تنظیمات VPN ذخیره نشد</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>未安装VPN地址，VPN未启动</source>
        <translation>نشانی‌های VPN نصب نشده‌اند؛ VPN راه‌اندازی نشد.</translation>
    </message>
</context>
<context>
    <name>DlgMutiLanguage</name>
    <message>
        <source>界面语言设置</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>چینی</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>انگلیسی</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>ترکی</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>اسپانیایی</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>تایلندی</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>ویتنامی</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>فارسی</translation>
    </message>
    <message>
        <source>(注意: 选择切换显示语言, 重启后才能生效)</source>
        <translation>(توجه: زبان جدید پس از راه‌اندازی مجدد اعمال می‌شود)</translation>
    </message>
</context>
<context>
    <name>DlgMyWarring</name>
    <message>
        <source>警告</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>DlgVarLength</name>
    <message>
        <source>变长喷印参数</source>
        <translation>چاپ با طول متغیر</translation>
    </message>
    <message>
        <source>头部长度(m)</source>
        <translation>طول ابتدایی (متر)</translation>
    </message>
    <message>
        <source>调整长度(mm)</source>
        <translation>تنظیم (mm)</translation>
    </message>
    <message>
        <source>尾部长度(m)</source>
        <translation>طول انتهایی (متر)</translation>
    </message>
    <message>
        <source>总长(m)</source>
        <translation>طول کل (متر)</translation>
    </message>
    <message>
        <source>可变长度允许</source>
        <translation>طول متغیر فعال</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>FileLogger</name>
    <message>
        <source>The directory and all its contents have been removed</source>
        <translation>پوشه و همهٔ محتوای آن حذف شد</translation>
    </message>
    <message>
        <source>Failed to remove the directory</source>
        <translation>حذف پوشه ناموفق بود</translation>
    </message>
</context>
<context>
    <name>FileTranseceiver</name>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>软件更新成功,重启后生效!</source>
        <translation>نرم‌افزار به‌روز شد، پس از راه‌اندازی مجدد اعمال می‌شود!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>更新失败！</source>
        <translation>به‌روزرسانی ناموفق بود!</translation>
    </message>
    <message>
        <source>文件传输服务无法使用端口 %1</source>
        <translation>سرویس انتقال فایل نمی‌تواند از درگاه %1 استفاده کند</translation>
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
        <translation>جدید</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>با نام…</translation>
    </message>
    <message>
        <source>新增图元</source>
        <translation>افزودن جزء</translation>
    </message>
    <message>
        <source>编辑图元</source>
        <translation>ویرایش جزء</translation>
    </message>
    <message>
        <source>删除图元</source>
        <translation>حذف جزء</translation>
    </message>
    <message>
        <source>插入图像</source>
        <translation>درج تصویر</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>نمایش</translation>
    </message>
    <message>
        <source>场景放大</source>
        <translation>بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>场景缩小</source>
        <translation>کوچک‌نمایی</translation>
    </message>
    <message>
        <source>First</source>
        <translation>اول</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>آخر</translation>
    </message>
    <message>
        <source>插入图片</source>
        <translation>درج تصویر</translation>
    </message>
    <message>
        <source>[ %1行 x %2列 ]</source>
        <translation>[ %1 ردیف x %2 ستون ]</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[&lt;span style=&quot;color:red;font-size:12px;&quot;&gt; %1行 &lt;/span&gt;x %2列 ]&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[&lt;span style=&quot;color:red;font-size:12px;&quot;&gt; %1 ردیف &lt;/span&gt;x %2 ستون ]&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>InkJetPrinter</name>
    <message>
        <source>Osmert喷码</source>
        <translation>کدزن Osmert</translation>
    </message>
    <message>
        <source>喷印速度过快或间隔太短！无法喷印完全，自动暂停喷印!!!</source>
        <translation>سرعت چاپ خیلی زیاد یا فاصله خیلی کم است! چاپ ناقص است، چاپ خودکار متوقف شد!!!</translation>
    </message>
    <message>
        <source>喷印速度过快或间隔太短！无法喷印完全!!!</source>
        <translation>سرعت چاپ خیلی زیاد یا فاصله خیلی کم است! چاپ ناقص است!!!</translation>
    </message>
    <message>
        <source>速度过快,信息喷印不全!!!</source>
        <translation>سرعت خیلی زیاد است، پیام ناقص چاپ شد!!!</translation>
    </message>
    <message>
        <source>速度过快,请检查是否漏喷!!!</source>
        <translation>سرعت خیلی زیاد است، چاپ‌های جاافتاده را بررسی کنید!!!</translation>
    </message>
    <message>
        <source>速度过快,信息喷印不全!!</source>
        <translation>سرعت خیلی زیاد است، پیام ناقص چاپ شد!!</translation>
    </message>
    <message>
        <source>喷印速度过快！无法喷印完全，自动暂停喷印!!!</source>
        <translation>سرعت چاپ خیلی زیاد است! چاپ ناقص است، چاپ خودکار متوقف شد!!!</translation>
    </message>
    <message>
        <source>喷印速度过快！无法喷印完全!!!</source>
        <translation>سرعت چاپ خیلی زیاد است! چاپ ناقص است!!!</translation>
    </message>
    <message>
        <source>压力波动超过设定的5个值.</source>
        <translation>نوسان فشار از 5 مقدار تنظیم‌شده بیشتر شد.</translation>
    </message>
    <message>
        <source>压力泄漏或压力传感器故障!</source>
        <translation>نشتی فشار یا خرابی سنسور فشار!</translation>
    </message>
    <message>
        <source>停止打印，自动关闭高压.</source>
        <translation>چاپ متوقف شد، HV خودکار خاموش شد.</translation>
    </message>
    <message>
        <source>压力异常:上次压力值%1,当前压力值%2</source>
        <translation>فشار غیرعادی: مقدار قبلی %1، مقدار فعلی %2</translation>
    </message>
    <message>
        <source>齿轮泵转速过高，请立即停机并联系供应商!</source>
        <translation>دور پمپ دنده‌ای خیلی زیاد است، فوراً دستگاه را خاموش کنید و با تأمین‌کننده تماس بگیرید!</translation>
    </message>
    <message>
        <source>齿轮泵转速过高，请清理过滤器或者检查是否泄露!</source>
        <translation>دور پمپ دنده‌ای خیلی زیاد است، فیلتر را تمیز کنید یا نشتی را بررسی کنید!</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!主墨泵故障</source>
        <translation>خطا!!!!!!!!!!! خرابی پمپ اصلی جوهر</translation>
    </message>
    <message>
        <source>主墨泵故障!!!</source>
        <translation>خرابی پمپ اصلی جوهر!!!</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!压缩机故障</source>
        <translation>خطا!!!!!!!!!!! خرابی کمپرسور</translation>
    </message>
    <message>
        <source>压缩机故障!!!</source>
        <translation>خرابی کمپرسور!!!</translation>
    </message>
    <message>
        <source>定时开机</source>
        <translation>روشن شدن زمان‌دار</translation>
    </message>
    <message>
        <source>运行中压力泄漏，停齿轮泵!</source>
        <translation>نشتی فشار در حین کار، پمپ دنده‌ای متوقف شد!</translation>
    </message>
    <message>
        <source>与FPGA通信恢复正常</source>
        <translation>ارتباط با FPGA برقرار شد</translation>
    </message>
    <message>
        <source>缺少墨水,喷码机不能正常工作!</source>
        <translation>جوهر کم است، دستگاه درست کار نمی‌کند!</translation>
    </message>
    <message>
        <source>测试时间结束，准备关机</source>
        <translation>زمان تست تمام شد، آماده خاموش شدن</translation>
    </message>
    <message>
        <source>定时开机循环完成，准备关机</source>
        <translation>چرخه روشن شدن زمان‌دار تمام شد، آماده خاموش شدن</translation>
    </message>
    <message>
        <source>准备关机</source>
        <translation>آماده خاموش شدن</translation>
    </message>
    <message>
        <source>与FPGA失去通信!!!</source>
        <translation>ارتباط با FPGA قطع شد!!!</translation>
    </message>
    <message>
        <source>开始自检,请等待60秒...............</source>
        <translation>خودآزمایی شروع شد، لطفاً 60 ثانیه صبر کنید...............</translation>
    </message>
    <message>
        <source>开始自检,请等待%1秒...............</source>
        <translation>خودآزمایی شروع شد، لطفاً %1 ثانیه صبر کنید...............</translation>
    </message>
    <message>
        <source>自检完成!!!</source>
        <translation>خودآزمایی کامل شد!!!</translation>
    </message>
    <message>
        <source>回收槽到头</source>
        <translation>گاتر به انتهای مسیر رسید</translation>
    </message>
    <message>
        <source>电机故障</source>
        <translation>خرابی موتور</translation>
    </message>
    <message>
        <source>电机故障!!!</source>
        <translation>خرابی موتور!!!</translation>
    </message>
    <message>
        <source>回收槽卡住或者回收槽开关时间设置错误</source>
        <translation>گاتر گیر کرده یا زمان باز/بسته شدن گاتر اشتباه تنظیم شده</translation>
    </message>
    <message>
        <source>压力过高,请检查管路是否堵塞,然后点击故障恢复按钮</source>
        <translation>فشار خیلی زیاد است، مسیر لوله‌ها را از نظر گرفتگی بررسی کنید و سپس دکمه رفع خطا را بزنید</translation>
    </message>
    <message>
        <source>pressureRate = %1</source>
        <translation>pressureRate = %1</translation>
    </message>
    <message>
        <source>高转速下压力提升缓慢,请检查管路是否堵塞或者压力传感器是否正常</source>
        <translation>در دور بالا فشار کند بالا می‌رود، گرفتگی لوله‌ها یا سنسور فشار را بررسی کنید</translation>
    </message>
    <message>
        <source>转速过低,压力值过高,请检查压力传感器是否正常</source>
        <translation>دور خیلی کم، فشار خیلی زیاد؛ سنسور فشار را بررسی کنید</translation>
    </message>
    <message>
        <source>转速过高,压力偏低,请检查管路是否堵塞</source>
        <translation>دور خیلی زیاد، فشار کم؛ گرفتگی لوله‌ها را بررسی کنید</translation>
    </message>
    <message>
        <source>转速过高,压力过高,请检查压力传感器是否正常</source>
        <translation>دور خیلی زیاد، فشار خیلی زیاد؛ سنسور فشار را بررسی کنید</translation>
    </message>
    <message>
        <source>转速过高,请检查管路是否堵塞</source>
        <translation>دور خیلی زیاد؛ گرفتگی لوله‌ها را بررسی کنید</translation>
    </message>
    <message>
        <source>     主窗口 </source>
        <translation>     صفحه اصلی </translation>
    </message>
    <message>
        <source>信息编辑</source>
        <translation>ویرایش پیام</translation>
    </message>
    <message>
        <source>图案编辑</source>
        <translation>ویرایش طرح</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>تنظیمات چاپ</translation>
    </message>
    <message>
        <source>触发设置</source>
        <translation>تریگر</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>تنظیمات سیستم</translation>
    </message>
    <message>
        <source>系统管理</source>
        <translation>مدیریت سیستم</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>اطلاعات دیگر</translation>
    </message>
    <message>
        <source>日志信息</source>
        <translation>گزارش‌ها</translation>
    </message>
    <message>
        <source>网络管理</source>
        <translation>شبکه</translation>
    </message>
    <message>
        <source>TabWidget</source>
        <translation>TabWidget</translation>
    </message>
    <message>
        <source>添加溶剂:</source>
        <translation>افزودن حلال:</translation>
    </message>
    <message>
        <source>警告!!!!!!!!!!!粘度值偏低</source>
        <translation>هشدار!!!!!!!!!!! ویسکوزیته پایین است</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!粘度偏大故障</source>
        <translation>خطا!!!!!!!!!!! خرابی ویسکوزیته بالا</translation>
    </message>
    <message>
        <source>粘度检测异常,粘度值太大!!!</source>
        <translation>اندازه‌گیری ویسکوزیته غیرعادی است، ویسکوزیته خیلی بالاست!!!</translation>
    </message>
    <message>
        <source>混合阀打开2:</source>
        <translation>شیر اختلاط باز 2:</translation>
    </message>
    <message>
        <source>警告:加热器长时间无法达到预期温度，故障或设置错误！</source>
        <translation>هشدار: گرمکن مدت زیادی به دمای تنظیم‌شده نمی‌رسد، خرابی یا تنظیم اشتباه!</translation>
    </message>
    <message>
        <source>加热器长时间无法达到预期温度，故障或设置错误！</source>
        <translation>گرمکن مدت زیادی به دمای تنظیم‌شده نمی‌رسد، خرابی یا تنظیم اشتباه!</translation>
    </message>
</context>
<context>
    <name>InputMethod</name>
    <message>
        <source>错误</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>hanziDisplayLabels缺少初始化</source>
        <translation>hanziDisplayLabels مقداردهی نشده است</translation>
    </message>
    <message>
        <source>找不到输入法初始化文件</source>
        <translation>فایل راه‌اندازی روش ورودی پیدا نشد</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>myInputMethod is null</source>
        <translation>myInputMethod is null</translation>
    </message>
    <message>
        <source>小写</source>
        <translation>کوچک</translation>
    </message>
    <message>
        <source>大写</source>
        <translation>بزرگ</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>انتخاب همه</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>کپی</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>چسباندن</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>برش</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>واگرد</translation>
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
        <translation>صفحه قبل</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>صفحه بعد</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>پس‌بر</translation>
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
        <translation>بالا</translation>
    </message>
    <message>
        <source>特殊字</source>
        <translation>نمادها</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>پنهان</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>行首</source>
        <translation>ابتدای خط</translation>
    </message>
    <message>
        <source>行尾</source>
        <translation>انتهای خط</translation>
    </message>
    <message>
        <source>左</source>
        <translation>چپ</translation>
    </message>
    <message>
        <source>下</source>
        <translation>پایین</translation>
    </message>
    <message>
        <source>右</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>چینی</translation>
    </message>
</context>
<context>
    <name>InsertSpaceNumDialog</name>
    <message>
        <source>插入空格数</source>
        <translation>درج فاصله</translation>
    </message>
    <message>
        <source>空格个数:</source>
        <translation>تعداد فاصله:</translation>
    </message>
</context>
<context>
    <name>LogInfo</name>
    <message>
        <source>当前状态</source>
        <translation>وضعیت فعلی</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>清空当前状态</source>
        <translation>پاک کردن وضعیت فعلی</translation>
    </message>
    <message>
        <source>历史状态</source>
        <translation>تاریخچه وضعیت</translation>
    </message>
    <message>
        <source>导出日志到U盘</source>
        <translation>انتقال گزارش به USB</translation>
    </message>
    <message>
        <source>打开历史文件</source>
        <translation>باز کردن فایل تاریخچه</translation>
    </message>
    <message>
        <source>删除历史文件</source>
        <translation>حذف فایل‌های تاریخچه</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>اطلاعات نسخه</translation>
    </message>
    <message>
        <source>请先打开历史状态文件!</source>
        <translation>ابتدا فایل تاریخچه وضعیت را باز کنید!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>فایل باز نمی‌شود</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>是否确认将当前日志全部清除?</source>
        <translation>همه گزارش‌های فعلی پاک شود؟</translation>
    </message>
    <message>
        <source>目前历史文件数量为0个</source>
        <translation>در حال حاضر هیچ فایل تاریخچه‌ای وجود ندارد</translation>
    </message>
    <message>
        <source>选择历史记录文件</source>
        <translation>انتخاب فایل تاریخچه</translation>
    </message>
    <message>
        <source>是否确认将所有日志文件导出到U盘?</source>
        <translation>همه فایل‌های گزارش به فلش USB منتقل شود؟</translation>
    </message>
    <message>
        <source>U盘未插入或无法识别,请重新插拔设备!</source>
        <translation>فلش USB وصل نیست یا شناسایی نشد، لطفاً آن را جدا و دوباره وصل کنید!</translation>
    </message>
    <message>
        <source>成功导出到U盘</source>
        <translation>با موفقیت به فلش USB منتقل شد</translation>
    </message>
    <message>
        <source>导出到U盘失败!</source>
        <translation>انتقال به فلش USB ناموفق بود!</translation>
    </message>
    <message>
        <source>是否确认将历史日志文件全部清除?</source>
        <translation>همه فایل‌های گزارش تاریخچه پاک شود؟</translation>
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
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>کد QR</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>بارکد</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>کوچک‌نمایی</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>获取数据</source>
        <translation>دریافت داده</translation>
    </message>
    <message>
        <source>交替打印文件名</source>
        <translation>نام فایل چاپ متناوب</translation>
    </message>
    <message>
        <source>最大:[40行x 2048列] </source>
        <translation>حداکثر:[40 ردیف x 2048 ستون] </translation>
    </message>
    <message>
        <source>同步器速度</source>
        <translation>سرعت انکودر</translation>
    </message>
    <message>
        <source>当前时间</source>
        <translation>زمان فعلی</translation>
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
        <translation>جت جوهر</translation>
    </message>
    <message>
        <source>喷头盖开</source>
        <translation>درپوش باز</translation>
    </message>
    <message>
        <source>墨水缸满</source>
        <translation>مخزن پر</translation>
    </message>
    <message>
        <source>墨水液位</source>
        <translation>سطح جوهر</translation>
    </message>
    <message>
        <source>溶剂液位</source>
        <translation>سطح حلال</translation>
    </message>
    <message>
        <source>回收故障</source>
        <translation>برگشت</translation>
    </message>
    <message>
        <source>粘度故障</source>
        <translation>ویسکوزیته</translation>
    </message>
    <message>
        <source>相位故障</source>
        <translation>خرابی فاز</translation>
    </message>
    <message>
        <source>高压故障</source>
        <translation>خرابی HV</translation>
    </message>
    <message>
        <source>故障恢复</source>
        <translation>رفع خطا</translation>
    </message>
    <message>
        <source>立即重新计米</source>
        <translation>شروع مجدد متراژ</translation>
    </message>
    <message>
        <source>产品计数</source>
        <translation>شمارش محصول</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>产品总计数</source>
        <translation>شمارش کل</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>خاموش کردن</translation>
    </message>
    <message>
        <source>2014-08-23</source>
        <translation>2014-08-23</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>فشار</translation>
    </message>
    <message>
        <source>隔膜位置</source>
        <translation>موقعیت دیافراگم</translation>
    </message>
    <message>
        <source>粘度</source>
        <translation>ویسکوزیته</translation>
    </message>
    <message>
        <source>高压包</source>
        <translation>ماژول HV</translation>
    </message>
    <message>
        <source>开</source>
        <translation>روشن</translation>
    </message>
    <message>
        <source>关</source>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>暂停打印
停止高压</source>
        <translation>توقف موقت چاپ
قطع HV</translation>
    </message>
    <message>
        <source>background-image:url(:/icon/pauseprint2.png)</source>
        <translation>background-image:url(:/icon/pauseprint2.png)</translation>
    </message>
    <message>
        <source>喷嘴逆清洗</source>
        <translation>معکوس‌شویی</translation>
    </message>
    <message>
        <source>紧急停机</source>
        <translation>توقف اضطراری</translation>
    </message>
    <message>
        <source>background-color: rgb(0, 255, 0);</source>
        <translation>background-color: rgb(0, 255, 0);</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>[ %1行 x %2列 ]</source>
        <translation>[ %1 ردیف x %2 ستون ]</translation>
    </message>
    <message>
        <source>条形码信息编辑</source>
        <translation>ویرایش پیام بارکد</translation>
    </message>
    <message>
        <source>二维码信息编辑</source>
        <translation>ویرایش پیام کد QR</translation>
    </message>
    <message>
        <source>是否初始化产品计数?</source>
        <translation>شمارنده محصول بازنشانی شود؟</translation>
    </message>
    <message>
        <source>是否清除总产品计数?</source>
        <translation>شمارنده کل محصول پاک شود؟</translation>
    </message>
    <message>
        <source>是否立即重新计米?</source>
        <translation>متراژ همین حالا از نو شروع شود؟</translation>
    </message>
    <message>
        <source>最多支持的列数目为:%1请减小信息长度.</source>
        <translation>حداکثر تعداد ستون: %1، لطفاً طول پیام را کم کنید.</translation>
    </message>
    <message>
        <source>机箱:</source>
        <translation>کابینت:</translation>
    </message>
    <message>
        <source>继续打印
保持高压</source>
        <translation>ادامه چاپ
حفظ HV</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>当前总列数 %1 ,支持的总列数为 %2,请减少打印串的长度</source>
        <translation>مجموع ستون فعلی %1، حداکثر مجاز %2، لطفاً طول متن چاپ را کم کنید</translation>
    </message>
    <message>
        <source>打印耗时 %1ms ,触发间隔 :%2ms ,触发间隔至少应当大于打印耗时3ms</source>
        <translation>زمان چاپ %1ms، فاصله تریگر: %2ms، فاصله تریگر باید دست‌کم 3ms بیشتر از زمان چاپ باشد</translation>
    </message>
    <message>
        <source>喷头盖未关,请先关喷头盖!</source>
        <translation>درپوش هد بسته نیست، ابتدا درپوش هد را ببندید!</translation>
    </message>
    <message>
        <source>墨线未开，请先开墨线开关!</source>
        <translation>جت جوهر روشن نیست، ابتدا جت را روشن کنید!</translation>
    </message>
    <message>
        <source>正在加高压...</source>
        <translation>در حال اعمال HV...</translation>
    </message>
    <message>
        <source>开始打印1</source>
        <translation>شروع چاپ 1</translation>
    </message>
    <message>
        <source>打印参数无法装入，未开始打印</source>
        <translation>پارامترهای چاپ بارگذاری نشد، چاپ شروع نشد</translation>
    </message>
    <message>
        <source>打印参数无法装入FPGA，无法开始打印!<byte value="xd"/>
请检查打印设置(同步器、打印长度)后再试.</source>
        <translation>پارامترهای چاپ در FPGA بارگذاری نشد، چاپ شروع نمی‌شود!<byte value="xd"/>
تنظیمات چاپ (انکودر، طول چاپ) را بررسی و دوباره امتحان کنید.</translation>
    </message>
    <message>
        <source>开始打印</source>
        <translation>شروع چاپ</translation>
    </message>
    <message>
        <source>暂停打印</source>
        <translation>توقف موقت</translation>
    </message>
    <message>
        <source>继续打印</source>
        <translation>ادامه چاپ</translation>
    </message>
    <message>
        <source>停止打印</source>
        <translation>توقف چاپ</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>随机码文本将展出到U盘，请插入U盘</source>
        <translation>کدهای تصادفی به USB منتقل می‌شوند، لطفاً فلش USB را وصل کنید</translation>
    </message>
    <message>
        <source>正在导出随机码文件到U盘......</source>
        <translation>در حال انتقال فایل کد تصادفی به فلش USB......</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>فایل باز نمی‌شود</translation>
    </message>
    <message>
        <source>打开文件:</source>
        <translation>باز کردن فایل:</translation>
    </message>
    <message>
        <source>回收槽之前发生阻塞或回收槽时间设置错误，是否强制将当前位置设为到顶位置?</source>
        <translation>گاتر قبلاً گیر کرده یا زمان آن اشتباه تنظیم شده است. موقعیت فعلی به‌اجبار بالاترین موقعیت در نظر گرفته شود؟</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>正在关闭回收槽...</source>
        <translation>در حال بستن گاتر...</translation>
    </message>
    <message>
        <source>停止关闭</source>
        <translation>توقف بستن</translation>
    </message>
    <message>
        <source>警告!回收槽开关时间未设置!</source>
        <translation>هشدار! زمان باز/بسته شدن گاتر تنظیم نشده است!</translation>
    </message>
    <message>
        <source>正在打开回收槽...</source>
        <translation>در حال باز کردن گاتر...</translation>
    </message>
    <message>
        <source>停止打开</source>
        <translation>توقف باز کردن</translation>
    </message>
    <message>
        <source>正在排气 ...............</source>
        <translation>در حال هواگیری ...............</translation>
    </message>
    <message>
        <source>警告:‘-’和空格的宽度不一样</source>
        <translation>هشدار: عرض «-» و فاصله یکسان نیست</translation>
    </message>
    <message>
        <source>回收槽开关检测完成!</source>
        <translation>بررسی باز/بسته شدن گاتر کامل شد!</translation>
    </message>
    <message>
        <source>远程二维码生成失败</source>
        <translation>ساخت کد QR راه دور ناموفق بود</translation>
    </message>
    <message>
        <source>获取DM码内容为空!</source>
        <translation>محتوای دریافتی کد DM خالی است!</translation>
    </message>
    <message>
        <source>点阵图模式不能使用远程内容</source>
        <translation>در حالت ماتریس نقطه‌ای نمی‌توان از محتوای راه دور استفاده کرد</translation>
    </message>
    <message>
        <source>获取DM码内容:</source>
        <translation>محتوای دریافتی کد DM:</translation>
    </message>
    <message>
        <source>receiveContent</source>
        <translation>receiveContent</translation>
    </message>
    <message>
        <source>DM码生成失败</source>
        <translation>ساخت کد DM ناموفق بود</translation>
    </message>
    <message>
        <source>获取DM码内容跟上次相同</source>
        <translation>محتوای کد DM مانند دفعه قبل است</translation>
    </message>
    <message>
        <source>场景文件名不以@开头,不能使用远程内容</source>
        <translation>نام فایل صحنه با @ شروع نمی‌شود، محتوای راه دور قابل استفاده نیست</translation>
    </message>
    <message>
        <source>变量数大于8个，某些变量将不起作用!!!</source>
        <translation>بیش از 8 متغیر، برخی متغیرها کار نمی‌کنند!!!</translation>
    </message>
    <message>
        <source>请减少信息中的变量(或计数器)数量.</source>
        <translation>لطفاً تعداد متغیرها (یا شمارنده‌ها) را در پیام کم کنید.</translation>
    </message>
    <message>
        <source>回收槽未关，是否关闭回收槽后关机!</source>
        <translation>گاتر بسته نیست، گاتر بسته و سپس دستگاه خاموش شود!</translation>
    </message>
    <message>
        <source>是否确认关机?</source>
        <translation>دستگاه خاموش شود؟</translation>
    </message>
    <message>
        <source>准备关机......</source>
        <translation>آماده خاموش شدن......</translation>
    </message>
    <message>
        <source>正在准备关机,请等待%1秒...............</source>
        <translation>در حال آماده‌سازی برای خاموش شدن، لطفاً %1 ثانیه صبر کنید...............</translation>
    </message>
    <message>
        <source>正在喷印...............</source>
        <translation>در حال چاپ...............</translation>
    </message>
    <message>
        <source>暂停喷印...............</source>
        <translation>چاپ متوقف شد...............</translation>
    </message>
    <message>
        <source>回收槽未到底!!!!!!</source>
        <translation>گاتر به پایین نرسیده است!!!!!!</translation>
    </message>
    <message>
        <source>高压故障，暂停打印.</source>
        <translation>خرابی HV، چاپ متوقف شد.</translation>
    </message>
    <message>
        <source>高压故障：两高压偏转板间的电压检测异常</source>
        <translation>خرابی HV: ولتاژ بین دو صفحه انحراف HV غیرعادی است</translation>
    </message>
    <message>
        <source>1.高压偏转板和高压底座潮湿、脏污，请清洗并吹干高压板和高压底座;</source>
        <translation>1. صفحات انحراف و پایه HV مرطوب یا کثیف است؛ آن‌ها را تمیز و با هوا خشک کنید؛</translation>
    </message>
    <message>
        <source>2.机器更换主板或者高压包，请进入“系统设置”点击“重置高压”，字高设置为90时，重置高压报警值应在480—550之间;</source>
        <translation>2. برد اصلی یا ماژول HV تعویض شده است؛ به «تنظیمات سیستم» بروید و «بازنشانی HV» را بزنید؛ با ارتفاع حروف 90 مقدار هشدار باید بین 480–550 باشد؛</translation>
    </message>
    <message>
        <source>3.高压线路漏电，请更换高压线路;</source>
        <translation>3. نشتی در کابل HV؛ کابل HV را تعویض کنید؛</translation>
    </message>
    <message>
        <source>4.高压底座漏电，请更换高压底座。</source>
        <translation>4. نشتی در پایه HV؛ پایه HV را تعویض کنید.</translation>
    </message>
    <message>
        <source>墨水缸满报警</source>
        <translation>هشدار پر بودن مخزن جوهر</translation>
    </message>
    <message>
        <source>墨水过多：墨水溢出</source>
        <translation>جوهر زیاد: سرریز جوهر</translation>
    </message>
    <message>
        <source>1. 请停止添加墨水;</source>
        <translation>1. افزودن جوهر را متوقف کنید؛</translation>
    </message>
    <message>
        <source>2. 请排出多余墨水。</source>
        <translation>2. جوهر اضافی را تخلیه کنید.</translation>
    </message>
    <message>
        <source>墨水液位报警</source>
        <translation>هشدار سطح جوهر</translation>
    </message>
    <message>
        <source>墨水液位：墨水即将耗尽</source>
        <translation>سطح جوهر: جوهر در حال تمام شدن است</translation>
    </message>
    <message>
        <source>1. 墨水耗尽，3小时后将自动关机，请及时添加墨水。</source>
        <translation>1. جوهر تمام شده است، دستگاه 3 ساعت بعد خودکار خاموش می‌شود، به‌موقع جوهر اضافه کنید.</translation>
    </message>
    <message>
        <source>回收故障，关闭回收槽，关墨线</source>
        <translation>خرابی برگشت، گاتر بسته شد، جت خاموش شد</translation>
    </message>
    <message>
        <source>回收故障：未检测到有墨水回收</source>
        <translation>خرابی برگشت: برگشت جوهر تشخیص داده نشد</translation>
    </message>
    <message>
        <source>1. 墨水未射入回收管，请修正墨线方向;</source>
        <translation>1. جت وارد لوله گاتر نمی‌شود؛ جهت جت را اصلاح کنید؛</translation>
    </message>
    <message>
        <source>2. 墨水粘度太低，请更换新墨水;</source>
        <translation>2. ویسکوزیته جوهر خیلی پایین است؛ جوهر نو جایگزین کنید؛</translation>
    </message>
    <message>
        <source>3. 回收管堵塞，请清通或者更换回收管;</source>
        <translation>3. لوله گاتر گرفته است؛ آن را باز یا تعویض کنید؛</translation>
    </message>
    <message>
        <source>4. 回收泵故障，请清洗或者更换回收泵;</source>
        <translation>4. پمپ گاتر خراب است؛ آن را تمیز یا تعویض کنید؛</translation>
    </message>
    <message>
        <source>5. 确认各参数及设备无异常后请进入“打印设置”取消“回收故障处理”的勾选，退回主窗口界面点击“故障恢复”按钮.</source>
        <translation>5. پس از اطمینان از سالم بودن پارامترها و تجهیزات، به «تنظیمات چاپ» بروید، تیک «مدیریت خرابی برگشت» را بردارید، به صفحه اصلی برگردید و «رفع خطا» را بزنید.</translation>
    </message>
    <message>
        <source>溶剂液位报警</source>
        <translation>هشدار سطح حلال</translation>
    </message>
    <message>
        <source>溶剂液位：溶剂即将耗尽</source>
        <translation>سطح حلال: حلال در حال تمام شدن است</translation>
    </message>
    <message>
        <source>1. 溶剂耗尽，3小时后将自动关机，请及时添加溶剂。</source>
        <translation>1. حلال تمام شده است، دستگاه 3 ساعت بعد خودکار خاموش می‌شود، به‌موقع حلال اضافه کنید.</translation>
    </message>
    <message>
        <source>粘度故障:墨水粘度无法自动调整</source>
        <translation>خرابی ویسکوزیته: ویسکوزیته جوهر خودکار تنظیم نمی‌شود</translation>
    </message>
    <message>
        <source>1. 混合阀失灵，请冲洗或者更换混合阀;</source>
        <translation>1. شیر اختلاط خراب است؛ آن را شست‌وشو یا تعویض کنید؛</translation>
    </message>
    <message>
        <source>2. 墨水罐内的墨水异常，请更换新墨水;</source>
        <translation>2. جوهر مخزن غیرعادی است؛ جوهر نو جایگزین کنید؛</translation>
    </message>
    <message>
        <source>粘度计异常:</source>
        <translation>ویسکومتر غیرعادی:</translation>
    </message>
    <message>
        <source>1. 泵前过滤网堵塞，请更换泵前滤网;</source>
        <translation>1. فیلتر ورودی پمپ گرفته است؛ فیلتر را تعویض کنید؛</translation>
    </message>
    <message>
        <source>2. 粘度泵异常，请清洗或更换粘度泵;</source>
        <translation>2. پمپ ویسکوزیته غیرعادی است؛ آن را تمیز یا تعویض کنید؛</translation>
    </message>
    <message>
        <source>3. 粘度传感器异常，请检查传感器线路或者更换传感器.</source>
        <translation>3. سنسور ویسکوزیته غیرعادی است؛ سیم‌کشی سنسور را بررسی یا سنسور را تعویض کنید.</translation>
    </message>
    <message>
        <source>粘度故障报警</source>
        <translation>هشدار خرابی ویسکوزیته</translation>
    </message>
    <message>
        <source>相位故障报警</source>
        <translation>هشدار خرابی فاز</translation>
    </message>
    <message>
        <source>相位故障：相位信号检测异常</source>
        <translation>خرابی فاز: سیگنال فاز غیرعادی است</translation>
    </message>
    <message>
        <source>1. 墨水分裂不正常，请调整墨水分裂;</source>
        <translation>1. شکست قطره غیرعادی است؛ نقطه شکست را تنظیم کنید؛</translation>
    </message>
    <message>
        <source>2. 充电槽或者相检头脏污，请清洗充电槽和相检头;</source>
        <translation>2. الکترود شارژ یا سنسور فاز کثیف است؛ هر دو را تمیز کنید؛</translation>
    </message>
    <message>
        <source>3. 放大板功能性异常，请更换放大板;</source>
        <translation>3. برد تقویت‌کننده خراب است؛ برد را تعویض کنید؛</translation>
    </message>
    <message>
        <source>4. 相检头和墨线的距离过远，请检测喷头活动机构，调整相检头和墨线间的距离;</source>
        <translation>4. سنسور فاز از جت خیلی دور است؛ مکانیزم هد را بررسی و فاصله سنسور فاز تا جت را تنظیم کنید؛</translation>
    </message>
    <message>
        <source>5. 地线未接或者外界干扰，请连接地线或者隔离外界干扰;</source>
        <translation>5. سیم ارت وصل نیست یا تداخل خارجی وجود دارد؛ ارت را وصل یا تداخل را ایزوله کنید؛</translation>
    </message>
    <message>
        <source>6. 墨水质量异常，请更换新墨水。</source>
        <translation>6. کیفیت جوهر غیرعادی است؛ جوهر نو جایگزین کنید.</translation>
    </message>
    <message>
        <source>喷头盖开, 喷印无法正常进行!!!</source>
        <translation>درپوش هد باز است، چاپ ممکن نیست!!!</translation>
    </message>
    <message>
        <source>高压故障，暂停打印</source>
        <translation>خرابی HV، چاپ متوقف شد</translation>
    </message>
    <message>
        <source>高压故障，关回收槽</source>
        <translation>خرابی HV، گاتر بسته شد</translation>
    </message>
    <message>
        <source>高压故障，关回收槽和墨线</source>
        <translation>خرابی HV، گاتر و جت بسته شد</translation>
    </message>
    <message>
        <source>回收异常,墨线可能偏离.(%1)</source>
        <translation>برگشت غیرعادی، جت ممکن است منحرف شده باشد.(%1)</translation>
    </message>
    <message>
        <source>回收故障.</source>
        <translation>خرابی برگشت.</translation>
    </message>
    <message>
        <source>%1.%2[%3.%4]米/分</source>
        <translation>%1.%2[%3.%4]متر/دقیقه</translation>
    </message>
    <message>
        <source>齿轮泵转速</source>
        <translation>دور پمپ دنده‌ای</translation>
    </message>
    <message>
        <source>交替打印</source>
        <translation>چاپ متناوب</translation>
    </message>
    <message>
        <source>电眼交替</source>
        <translation>تناوب فتوسل</translation>
    </message>
    <message>
        <source>列延时:%1点</source>
        <translation>تأخیر ستون:%1 نقطه</translation>
    </message>
    <message>
        <source>相位故障:飞行时间错误!</source>
        <translation>خرابی فاز: خطای زمان پرواز!</translation>
    </message>
    <message>
        <source>相位故障:相位检测错误!</source>
        <translation>خرابی فاز: خطای تشخیص فاز!</translation>
    </message>
    <message>
        <source>相位故障，准备关机</source>
        <translation>خرابی فاز، آماده خاموش شدن</translation>
    </message>
    <message>
        <source>相位故障，屏蔽DAC输出</source>
        <translation>خرابی فاز، خروجی DAC مسدود شد</translation>
    </message>
    <message>
        <source>相位故障，屏蔽充电</source>
        <translation>خرابی فاز، شارژ مسدود شد</translation>
    </message>
    <message>
        <source>相位故障，暂停打印</source>
        <translation>خرابی فاز، چاپ متوقف شد</translation>
    </message>
</context>
<context>
    <name>MyFileDialog</name>
    <message>
        <source>确定</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>应用</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>手动设定</source>
        <translation>تنظیم دستی</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>IP设置错误!</source>
        <translation>تنظیم IP اشتباه است!</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>با موفقیت اعمال شد</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>قطع</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>غیرفعال</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>در حال جستجو</translation>
    </message>
    <message>
        <source>Authenticating</source>
        <translation>در حال احراز هویت</translation>
    </message>
    <message>
        <source>Associating</source>
        <translation>در حال اتصال</translation>
    </message>
    <message>
        <source>Associated</source>
        <translation>متصل شد</translation>
    </message>
    <message>
        <source>4-Way Handshake</source>
        <translation>دست‌دهی ۴ مرحله‌ای</translation>
    </message>
    <message>
        <source>Group Handshake</source>
        <translation>دست‌دهی گروهی</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>کامل شد</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>نامشخص</translation>
    </message>
    <message>
        <source>Could not get status from wpa_supplicant</source>
        <translation>وضعیت از wpa_supplicant دریافت نشد</translation>
    </message>
    <message>
        <source>Select any network</source>
        <translation>هر شبکه‌ای</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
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
        <translation>هیچ</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA Pre-Shared Key Error</source>
        <translation>خطای کلید از پیش مشترک WPA</translation>
    </message>
    <message>
        <source>WPA-PSK requires a passphrase of 8 to 63 characters
or 64 hex digit PSK</source>
        <translation>WPA-PSK به گذرواژه‌ای ۸ تا ۶۳ نویسه
یا PSK شانزده‌شانزدهی ۶۴ رقمی نیاز دارد</translation>
    </message>
    <message>
        <source>wpa_gui</source>
        <translation>wpa_gui</translation>
    </message>
    <message>
        <source>Key and password may not hold quotation marks or control characters.</source>
        <translation>کلید و گذرواژه نباید گیومه یا نویسهٔ کنترلی داشته باشند.</translation>
    </message>
    <message>
        <source>Choose a network of 1 to 32 bytes from the scan.</source>
        <translation>از نتیجهٔ جستجو شبکه‌ای ۱ تا ۳۲ بایتی انتخاب کنید.</translation>
    </message>
    <message>
        <source>Failed to add network to wpa_supplicant
configuration.</source>
        <translation>افزودن شبکه به پیکربندی
wpa_supplicant ناموفق بود.</translation>
    </message>
    <message>
        <source>Failed to enable network in wpa_supplicant
configuration.</source>
        <translation>فعال‌سازی شبکه در پیکربندی
wpa_supplicant ناموفق بود.</translation>
    </message>
    <message>
        <source>Choose a configured network to remove.</source>
        <translation>شبکهٔ پیکربندی‌شده‌ای را برای حذف انتخاب کنید.</translation>
    </message>
    <message>
        <source>This will permanently remove the network
from the configuration. Do you really want
to remove this network?</source>
        <translation>این شبکه برای همیشه از پیکربندی
حذف می‌شود. آیا واقعاً می‌خواهید
این شبکه را حذف کنید؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Failed to remove network from wpa_supplicant
configuration.</source>
        <translation>حذف شبکه از پیکربندی
wpa_supplicant ناموفق بود.</translation>
    </message>
    <message>
        <source>是否去获取数据!</source>
        <translation>داده‌ها دریافت شود!</translation>
    </message>
    <message>
        <source>获取数据中...</source>
        <translation>در حال دریافت داده...</translation>
    </message>
    <message>
        <source>上报数据中...</source>
        <translation>در حال ارسال داده...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>有线LAN</source>
        <translation>LAN سیمی</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>ماسک:</translation>
    </message>
    <message>
        <source>GW:</source>
        <translation>دروازه:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>设备码:</source>
        <translation>کد دستگاه:</translation>
    </message>
    <message>
        <source>服务IP:</source>
        <translation>IP سرور:</translation>
    </message>
    <message>
        <source>服务端口:</source>
        <translation>پورت سرور:</translation>
    </message>
    <message>
        <source>应用配置</source>
        <translation>اعمال تنظیمات</translation>
    </message>
    <message>
        <source>获取数据</source>
        <translation>دریافت داده</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>آزمایش</translation>
    </message>
    <message>
        <source>去掉数字码</source>
        <translation>حذف کد عددی</translation>
    </message>
    <message>
        <source>去掉QR码</source>
        <translation>حذف کد QR</translation>
    </message>
    <message>
        <source>主获取数据按钮</source>
        <translation>دکمه اصلی دریافت داده</translation>
    </message>
    <message>
        <source>WiFi:</source>
        <translation>WiFi:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>وضعیت:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Network:</source>
        <translation>شبکه:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع اتصال</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>ScanSSID</source>
        <translation>جستجوی SSID</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>جستجو</translation>
    </message>
    <message>
        <source>auth:</source>
        <translation>احراز:</translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>رمزنگاری:</translation>
    </message>
    <message>
        <source>PSK:</source>
        <translation>PSK:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>گذرواژه:</translation>
    </message>
    <message>
        <source>AddNetwork</source>
        <translation>افزودن شبکه</translation>
    </message>
    <message>
        <source>Plaintext (open / no authentication)</source>
        <translation>بدون رمز (باز / بدون احراز هویت)</translation>
    </message>
    <message>
        <source>Static WEP (no authentication)</source>
        <translation>WEP ثابت (بدون احراز هویت)</translation>
    </message>
    <message>
        <source>Static WEP (Shared Key authentication)</source>
        <translation>WEP ثابت (کلید مشترک)</translation>
    </message>
    <message>
        <source>IEEE 802.1X</source>
        <translation>IEEE 802.1X</translation>
    </message>
    <message>
        <source>WPA-Personal (PSK)</source>
        <translation>WPA-شخصی (PSK)</translation>
    </message>
    <message>
        <source>WPA-Enterprise (EAP)</source>
        <translation>WPA-سازمانی (EAP)</translation>
    </message>
    <message>
        <source>WPA2-Personal (PSK)</source>
        <translation>WPA2-شخصی (PSK)</translation>
    </message>
    <message>
        <source>WPA2-Enterprise (EAP)</source>
        <translation>WPA2-سازمانی (EAP)</translation>
    </message>
    <message>
        <source>未上报的已用码已达%1条，上报完成前不能获取新数据</source>
        <translation>%1 گزارش کد استفاده شده هنوز ارسال نشده است: تا ارسال آنها داده جدید دریافت نمی شود</translation>
    </message>
</context>
<context>
    <name>OtherInfo</name>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>با موفقیت اعمال شد</translation>
    </message>
    <message>
        <source>点</source>
        <translation>px</translation>
    </message>
    <message>
        <source>解锁相位</source>
        <translation>آزاد کردن فاز</translation>
    </message>
    <message>
        <source>锁定相位</source>
        <translation>قفل فاز</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>频闪灯周期:</source>
        <translation>دوره استروب:</translation>
    </message>
    <message>
        <source>相位偏移:</source>
        <translation>آفست فاز:</translation>
    </message>
    <message>
        <source>相位位置：</source>
        <translation>موقعیت فاز:</translation>
    </message>
    <message>
        <source>相位检测电压:</source>
        <translation>ولتاژ فاز:</translation>
    </message>
    <message>
        <source>相检:</source>
        <translation>بررسی فاز:</translation>
    </message>
    <message>
        <source>飞行时间：</source>
        <translation>زمان پرواز:</translation>
    </message>
    <message>
        <source>检测墨点数量:</source>
        <translation>قطره بررسی:</translation>
    </message>
    <message>
        <source>检测延时:</source>
        <translation>تأخیر تشخیص:</translation>
    </message>
    <message>
        <source>充电占空比100％</source>
        <translation>شارژ 100％</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>اعمال</translation>
    </message>
</context>
<context>
    <name>PicEdit</name>
    <message>
        <source>插入模式</source>
        <translation>حالت درج</translation>
    </message>
    <message>
        <source>修改模式</source>
        <translation>حالت ویرایش</translation>
    </message>
    <message>
        <source>编辑现有的多字体文件<byte value="xd"/>
请使用修改模式!!!</source>
        <translation>برای ویرایش فایل چندفونتی موجود<byte value="xd"/>
از حالت ویرایش استفاده کنید!!!</translation>
    </message>
    <message>
        <source>放大倍数:%1</source>
        <translation>بزرگنمایی: %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>点阵信息不能插入这种变量！</source>
        <translation>این متغیر را نمی‌توان در پیام ماتریس نقطه‌ای درج کرد!</translation>
    </message>
    <message>
        <source>本条信息的变量超过规定数量！</source>
        <translation>تعداد متغیرهای این پیام بیش از حد مجاز است!</translation>
    </message>
    <message>
        <source>图片已经改变，是否保存?</source>
        <translation>تصویر تغییر کرده است، ذخیره شود؟</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>ذخیره نشود</translation>
    </message>
    <message>
        <source>文件名:)</source>
        <translation>نام فایل:)</translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation>نام فایل:</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>字库保存失败: %1</source>
        <translation>ذخیره فونت ناموفق بود: %1</translation>
    </message>
    <message>
        <source>返回信息编辑</source>
        <translation>بازگشت به ویرایش پیام</translation>
    </message>
    <message>
        <source>文件保存为...</source>
        <translation>ذخیره فایل با نام...</translation>
    </message>
    <message>
        <source>文件另存为...</source>
        <translation>ذخیره فایل با نام...</translation>
    </message>
    <message>
        <source>是否立即喷印当前的文件?</source>
        <translation>فایل فعلی همین حالا چاپ شود؟</translation>
    </message>
    <message>
        <source>是</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>否</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>字库保存</source>
        <translation>ذخیره فونت</translation>
    </message>
    <message>
        <source>请选择字体,打开键盘并输入要编辑的字符</source>
        <translation>فونت را انتخاب کنید، صفحه‌کلید را باز کنید و نویسه موردنظر را وارد کنید</translation>
    </message>
    <message>
        <source>字库编辑</source>
        <translation>ویرایش فونت</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘,点击空白处关闭</source>
        <translation>برای باز کردن صفحه‌کلید روی شبکه و برای بستن روی فضای خالی بزنید</translation>
    </message>
    <message>
        <source>按回车键(Enter)可增加新行. 选择字体，光栅会自动调整</source>
        <translation>برای خط جدید Enter را بزنید. با انتخاب فونت، شبکه خودکار تنظیم می‌شود</translation>
    </message>
    <message>
        <source>选择［字体］可改变光标大小.</source>
        <translation>برای تغییر اندازه مکان‌نما [فونت] را انتخاب کنید.</translation>
    </message>
    <message>
        <source>选择［绘图］方式，可以绘制任意图形</source>
        <translation>برای رسم هر شکلی [رسم] را انتخاب کنید</translation>
    </message>
    <message>
        <source>光标不匹配时，不能输入或删除.</source>
        <translation>وقتی مکان‌نما منطبق نیست، ورود یا حذف ممکن نیست.</translation>
    </message>
    <message>
        <source>点击空白处可关闭键盘.</source>
        <translation>برای بستن صفحه‌کلید روی فضای خالی بزنید.</translation>
    </message>
    <message>
        <source>通过［字库编辑］功能，用户可以自定义新字符</source>
        <translation>با [ویرایش فونت] می‌توانید نویسه‌های جدید بسازید</translation>
    </message>
    <message>
        <source>选择［文本模式］可切换到主界面编辑方式.</source>
        <translation>برای ویرایش در صفحه اصلی [حالت متن] را انتخاب کنید.</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘,点击空白处关闭键盘</source>
        <translation>برای باز کردن صفحه‌کلید روی شبکه و برای بستن آن روی فضای خالی بزنید</translation>
    </message>
    <message>
        <source>使用［字库编辑］功能，用户可自己修改字形</source>
        <translation>با [ویرایش فونت] می‌توانید شکل نویسه‌ها را خودتان تغییر دهید</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>开启软键盘</source>
        <translation>صفحه‌کلید</translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation>متغیر</translation>
    </message>
    <message>
        <source>保存/打印</source>
        <translation>ذخیره/چاپ</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>کوچک‌نمایی</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>5点阵</source>
        <translation>5 نقطه</translation>
    </message>
    <message>
        <source>7点阵</source>
        <translation>7 نقطه</translation>
    </message>
    <message>
        <source>9点阵</source>
        <translation>9 نقطه</translation>
    </message>
    <message>
        <source>12点阵宋体</source>
        <translation>12 نقطه Song</translation>
    </message>
    <message>
        <source>16点阵宋体</source>
        <translation>16 نقطه Song</translation>
    </message>
    <message>
        <source>16点阵黑体</source>
        <translation>16 نقطه Hei</translation>
    </message>
    <message>
        <source>24点阵宋体</source>
        <translation>24 نقطه Song</translation>
    </message>
    <message>
        <source>24点阵黑体</source>
        <translation>24 نقطه Hei</translation>
    </message>
    <message>
        <source>列高</source>
        <translation>ارتفاع ستون</translation>
    </message>
    <message>
        <source>无加粗</source>
        <translation>بدون ضخامت</translation>
    </message>
    <message>
        <source>加粗1倍</source>
        <translation>ضخیم x1</translation>
    </message>
    <message>
        <source>加粗2倍</source>
        <translation>ضخیم x2</translation>
    </message>
    <message>
        <source>光栅［X:Y］</source>
        <translation>شبکه [X:Y]</translation>
    </message>
    <message>
        <source>放大比例</source>
        <translation>بزرگنمایی</translation>
    </message>
    <message>
        <source> 插入模式</source>
        <translation> حالت درج</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>نام فایل</translation>
    </message>
    <message>
        <source>CURR[X,Y]</source>
        <translation>CURR[X,Y]</translation>
    </message>
    <message>
        <source>新建信息</source>
        <translation>پیام جدید</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>字符间距</source>
        <translation>فاصله نویسه</translation>
    </message>
    <message>
        <source>插入/修改</source>
        <translation>درج/ویرایش</translation>
    </message>
    <message>
        <source>删除字符</source>
        <translation>حذف نویسه</translation>
    </message>
    <message>
        <source>插入图片</source>
        <translation>درج تصویر</translation>
    </message>
    <message>
        <source>保存为</source>
        <translation>با نام…</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>شبکه</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>ضخیم</translation>
    </message>
    <message>
        <source>显示控制符</source>
        <translation>نویسه کنترلی</translation>
    </message>
    <message>
        <source>行首</source>
        <translation>ابتدای خط</translation>
    </message>
    <message>
        <source>行尾</source>
        <translation>انتهای خط</translation>
    </message>
    <message>
        <source>字符光标</source>
        <translation>مکان‌نمای نویسه</translation>
    </message>
    <message>
        <source>像素光标</source>
        <translation>مکان‌نمای پیکسل</translation>
    </message>
    <message>
        <source>编辑现有的多字体</source>
        <translation>ویرایش چندفونتی</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘，点击空白处关闭 </source>
        <translation>برای باز کردن صفحه‌کلید روی شبکه و برای بستن روی فضای خالی بزنید </translation>
    </message>
</context>
<context>
    <name>PicWidget</name>
    <message>
        <source>警告</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>最大支持宽度:%1 高度:%2  当前请求:%3 x %4</source>
        <translation>حداکثر عرض: %1 ارتفاع: %2  درخواست فعلی: %3 x %4</translation>
    </message>
    <message>
        <source>编辑字符:%1</source>
        <translation>ویرایش نویسه: %1</translation>
    </message>
    <message>
        <source>[%1行,%2列]</source>
        <translation>[%1 ردیف،%2 ستون]</translation>
    </message>
    <message>
        <source>光标[%1,%2]</source>
        <translation>مکان‌نما[%1,%2]</translation>
    </message>
    <message>
        <source>请新创建图片</source>
        <translation>لطفاً تصویر جدید بسازید</translation>
    </message>
    <message>
        <source>文件:%1 无法打开</source>
        <translation>فایل: %1 باز نمی‌شود</translation>
    </message>
    <message>
        <source>请新创建建图片</source>
        <translation>لطفاً تصویر جدید بسازید</translation>
    </message>
    <message>
        <source>请输入要编辑的字符</source>
        <translation>نویسه موردنظر برای ویرایش را وارد کنید</translation>
    </message>
    <message>
        <source>信息中的变量数超过了最大值（8）！请减小变量数.</source>
        <translation>تعداد متغیرهای پیام از حداکثر (8) بیشتر است! لطفاً کمتر کنید.</translation>
    </message>
</context>
<context>
    <name>PrintNet</name>
    <message>
        <source>远程主机拒绝连接</source>
        <translation>میزبان راه دور اتصال را رد کرد</translation>
    </message>
    <message>
        <source>远程主机关闭连接</source>
        <translation>میزبان راه دور اتصال را بست</translation>
    </message>
    <message>
        <source>远程主机未找到</source>
        <translation>میزبان راه دور پیدا نشد</translation>
    </message>
    <message>
        <source>连接到远程主机超时</source>
        <translation>مهلت اتصال به میزبان راه دور تمام شد</translation>
    </message>
    <message>
        <source>远程主机拒绝访问</source>
        <translation>میزبان راه دور دسترسی را رد کرد</translation>
    </message>
    <message>
        <source>内容未找到</source>
        <translation>محتوا پیدا نشد</translation>
    </message>
    <message>
        <source>通信失败</source>
        <translation>ارتباط ناموفق بود</translation>
    </message>
    <message>
        <source>JSON获取成功!</source>
        <translation>JSON با موفقیت دریافت شد!</translation>
    </message>
</context>
<context>
    <name>PrintSetting</name>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>喷印间隔太小,无法正常打印!!!</source>
        <translation>فاصله چاپ خیلی کم است، چاپ درست انجام نمی‌شود!!!</translation>
    </message>
    <message>
        <source>字体宽度为0!!!</source>
        <translation>عرض فونت صفر است!!!</translation>
    </message>
    <message>
        <source>原字体宽度(%1mm)已不适用于新设置的喷印间隔，已自动调整到最大允许值(%2mm)!</source>
        <translation>عرض فونت قبلی (%1mm) برای فاصله چاپ جدید مناسب نیست، خودکار روی حداکثر مجاز (%2mm) تنظیم شد!</translation>
    </message>
    <message>
        <source>字体宽度太小,打印字体将会被严重压缩!
建议最小字体宽度为:%1
建议最小喷印间隔为:%2</source>
        <translation>عرض فونت خیلی کم است، چاپ به‌شدت فشرده می‌شود!
حداقل عرض فونت پیشنهادی: %1
حداقل فاصله چاپ پیشنهادی: %2</translation>
    </message>
    <message>
        <source>分段计米</source>
        <translation>متراژ بخشی</translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation>ورود رمز عبور</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>密码错误次数过多，请30秒后再试</source>
        <translation>تعداد دفعات رمز اشتباه زیاد است، 30 ثانیه دیگر دوباره امتحان کنید</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>رمز عبور:</translation>
    </message>
    <message>
        <source> 不存在</source>
        <translation> وجود ندارد</translation>
    </message>
    <message>
        <source>米标显示</source>
        <translation>نمایش علامت متر</translation>
    </message>
    <message>
        <source>跳米设置</source>
        <translation>پرش متر</translation>
    </message>
    <message>
        <source>取消授权</source>
        <translation>لغو مجوز</translation>
    </message>
    <message>
        <source>打印电压缩放</source>
        <translation>مقیاس ولتاژ چاپ</translation>
    </message>
    <message>
        <source>计数器3设置</source>
        <translation>تنظیمات شمارنده 3</translation>
    </message>
    <message>
        <source>计数器1设置</source>
        <translation>تنظیمات شمارنده 1</translation>
    </message>
    <message>
        <source>计数器2设置</source>
        <translation>تنظیمات شمارنده 2</translation>
    </message>
    <message>
        <source>计数器设置</source>
        <translation>تنظیمات شمارنده</translation>
    </message>
    <message>
        <source>超高速</source>
        <translation>فوق سریع</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>پرسرعت</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>سریع</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>استاندارد</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>کند</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>با موفقیت اعمال شد</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>是否确认使用推荐设置?</source>
        <translation>از تنظیمات پیشنهادی استفاده شود؟</translation>
    </message>
    <message>
        <source>字体宽度不能为0</source>
        <translation>عرض فونت نمی‌تواند 0 باشد</translation>
    </message>
    <message>
        <source>解锁脉冲计数</source>
        <translation>آزاد کردن شمارش پالس</translation>
    </message>
    <message>
        <source>锁定脉冲计数</source>
        <translation>قفل شمارش پالس</translation>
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
        <translation>گروه تنظیمات %1 در حال چاپ است و حذف نمی‌شود</translation>
    </message>
    <message>
        <source>是否确认删除第%1组设置?</source>
        <translation>گروه تنظیمات %1 حذف شود؟</translation>
    </message>
    <message>
        <source>是否确认删除全部设置?</source>
        <translation>همه تنظیمات حذف شود؟</translation>
    </message>
    <message>
        <source>是否确认清零计数器1的循环值已经打印次数?</source>
        <translation>تعداد چاپ‌شده چرخه شمارنده 1 صفر شود؟</translation>
    </message>
    <message>
        <source>是否确认清零计数器2的循环值已经打印次数?</source>
        <translation>تعداد چاپ‌شده چرخه شمارنده 2 صفر شود؟</translation>
    </message>
    <message>
        <source>打印模式:</source>
        <translation>حالت چاپ:</translation>
    </message>
    <message>
        <source>字体宽度:</source>
        <translation>عرض فونت:</translation>
    </message>
    <message>
        <source>字体加粗:</source>
        <translation>ضخامت فونت:</translation>
    </message>
    <message>
        <source>首行电压(%): </source>
        <translation>ولتاژ خط اول(%): </translation>
    </message>
    <message>
        <source>行末电压(%): </source>
        <translation>ولتاژ انتهای خط(%): </translation>
    </message>
    <message>
        <source>字高设置(%): </source>
        <translation>ارتفاع حروف(%): </translation>
    </message>
    <message>
        <source>回收故障处理</source>
        <translation>مدیریت خرابی برگشت</translation>
    </message>
    <message>
        <source>超速暂停打印</source>
        <translation>توقف با سرعت زیاد</translation>
    </message>
    <message>
        <source>故障停止走米</source>
        <translation>توقف متراژ در خرابی</translation>
    </message>
    <message>
        <source>信息上下颠倒</source>
        <translation>وارونگی عمودی</translation>
    </message>
    <message>
        <source>相位故障关机</source>
        <translation>خاموشی با خرابی فاز</translation>
    </message>
    <message>
        <source>相位故障不打印</source>
        <translation>عدم چاپ با خرابی فاز</translation>
    </message>
    <message>
        <source>电眼误触禁止</source>
        <translation>ضد تریگر اشتباه فتوسل</translation>
    </message>
    <message>
        <source>信息左右颠倒</source>
        <translation>وارونگی افقی</translation>
    </message>
    <message>
        <source>不打印走米</source>
        <translation>متراژ بدون چاپ</translation>
    </message>
    <message>
        <source>省点</source>
        <translation>صرفه‌جویی نقطه</translation>
    </message>
    <message>
        <source>调整电压</source>
        <translation>تنظیم ولتاژ</translation>
    </message>
    <message>
        <source>自然数计米</source>
        <translation>متراژ عدد صحیح</translation>
    </message>
    <message>
        <source>高压故障关回收槽</source>
        <translation>خرابی HV: بستن گاتر</translation>
    </message>
    <message>
        <source>字形优化</source>
        <translation>بهینه‌سازی حروف</translation>
    </message>
    <message>
        <source>常用设置</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>懒惰模式</source>
        <translation>حالت تنبل</translation>
    </message>
    <message>
        <source>贪婪模式</source>
        <translation>حالت حریص</translation>
    </message>
    <message>
        <source>均衡模式</source>
        <translation>حالت متعادل</translation>
    </message>
    <message>
        <source>慢速1</source>
        <translation>کند 1</translation>
    </message>
    <message>
        <source>慢速2</source>
        <translation>کند 2</translation>
    </message>
    <message>
        <source>慢速3</source>
        <translation>کند 3</translation>
    </message>
    <message>
        <source>慢速4</source>
        <translation>کند 4</translation>
    </message>
    <message>
        <source>慢速5</source>
        <translation>کند 5</translation>
    </message>
    <message>
        <source>慢速6</source>
        <translation>کند 6</translation>
    </message>
    <message>
        <source>慢速7</source>
        <translation>کند 7</translation>
    </message>
    <message>
        <source>慢速8</source>
        <translation>کند 8</translation>
    </message>
    <message>
        <source>慢速9</source>
        <translation>کند 9</translation>
    </message>
    <message>
        <source>点距调整电压位置:</source>
        <translation>موقعیت ولتاژ تنظیم فاصله نقطه:</translation>
    </message>
    <message>
        <source>点距调整值(默认为0):</source>
        <translation>تنظیم فاصله نقطه(پیش‌فرض 0):</translation>
    </message>
    <message>
        <source>去除冗点模式(默认懒惰):</source>
        <translation>حالت حذف نقطه اضافی(پیش‌فرض تنبل):</translation>
    </message>
    <message>
        <source>行末调整点数(默认为0):</source>
        <translation>نقاط تنظیم انتهای خط(پیش‌فرض 0):</translation>
    </message>
    <message>
        <source>行末调整点模式:</source>
        <translation>حالت تنظیم انتهای خط:</translation>
    </message>
    <message>
        <source>行末点微调(‰): </source>
        <translation>تنظیم دقیق انتهای خط(‰): </translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>پیشرفته</translation>
    </message>
    <message>
        <source>电线电缆</source>
        <translation>سیم و کابل</translation>
    </message>
    <message>
        <source>制药/食品/电子</source>
        <translation>دارو/غذا/الکترونیک</translation>
    </message>
    <message>
        <source>建筑管材</source>
        <translation>لوله ساختمانی</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>سایر</translation>
    </message>
    <message>
        <source>新放大板</source>
        <translation>برد تقویت جدید</translation>
    </message>
    <message>
        <source>高速模式</source>
        <translation>حالت پرسرعت</translation>
    </message>
    <message>
        <source>快</source>
        <translation>سریع</translation>
    </message>
    <message>
        <source>每条信息只打印一次</source>
        <translation>هر پیام فقط یک بار چاپ شود</translation>
    </message>
    <message>
        <source>检测回收槽</source>
        <translation>بررسی گاتر</translation>
    </message>
    <message>
        <source>使用推荐设置</source>
        <translation>تنظیمات پیشنهادی</translation>
    </message>
    <message>
        <source>不检测喷头盖</source>
        <translation>عدم بررسی درپوش</translation>
    </message>
    <message>
        <source>非字宽</source>
        <translation>بدون عرض نویسه</translation>
    </message>
    <message>
        <source>使用齿轮泵</source>
        <translation>با پمپ دنده‌ای</translation>
    </message>
    <message>
        <source>使用回收泵</source>
        <translation>با پمپ گاتر</translation>
    </message>
    <message>
        <source>复位发送打印数据</source>
        <translation>ارسال داده با بازنشانی</translation>
    </message>
    <message>
        <source>齿轮泵转速预警值</source>
        <translation>هشدار دور پمپ دنده‌ای</translation>
    </message>
    <message>
        <source>高压阈值：</source>
        <translation>آستانه HV:</translation>
    </message>
    <message>
        <source>导出随机码文本</source>
        <translation>انتقال کد تصادفی</translation>
    </message>
    <message>
        <source>交替扫描隔点(默认为1):</source>
        <translation>پرش نقطه اسکن متناوب(پیش‌فرض 1):</translation>
    </message>
    <message>
        <source>扫描颠倒</source>
        <translation>اسکن معکوس</translation>
    </message>
    <message>
        <source>冗点比例(默认为0%):</source>
        <translation>نسبت نقطه اضافی(پیش‌فرض 0%):</translation>
    </message>
    <message>
        <source>打印时绿灯常亮</source>
        <translation>چراغ سبز هنگام چاپ روشن</translation>
    </message>
    <message>
        <source>起始值: </source>
        <translation>مقدار شروع: </translation>
    </message>
    <message>
        <source>结束值: </source>
        <translation>مقدار پایان: </translation>
    </message>
    <message>
        <source>重复数: </source>
        <translation>تکرار: </translation>
    </message>
    <message>
        <source>增量值: </source>
        <translation>گام افزایش: </translation>
    </message>
    <message>
        <source>当前值: </source>
        <translation>مقدار فعلی: </translation>
    </message>
    <message>
        <source>重设值</source>
        <translation>مقدار بازنشانی</translation>
    </message>
    <message>
        <source>清零</source>
        <translation>صفر کردن</translation>
    </message>
    <message>
        <source>小数点位数</source>
        <translation>رقم اعشار</translation>
    </message>
    <message>
        <source>可变长度</source>
        <translation>طول متغیر</translation>
    </message>
    <message>
        <source>跳米数: </source>
        <translation>تعداد متر پرش: </translation>
    </message>
    <message>
        <source>跳米打印</source>
        <translation>چاپ با پرش متر</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>شمارنده 1</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>شمارنده 2</translation>
    </message>
    <message>
        <source>计数器3</source>
        <translation>شمارنده 3</translation>
    </message>
    <message>
        <source>复位到起始值</source>
        <translation>بازگشت به شروع</translation>
    </message>
    <message>
        <source>生产日期:</source>
        <translation>تاریخ تولید:</translation>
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
        <translation>حفظ شمارش هنگام خاموشی</translation>
    </message>
    <message>
        <source>有效期(天):</source>
        <translation>انقضا(روز):</translation>
    </message>
    <message>
        <source>循环产品计数</source>
        <translation>شمارش چرخه‌ای</translation>
    </message>
    <message>
        <source>分段计米1</source>
        <translation>متراژ بخشی 1</translation>
    </message>
    <message>
        <source>分段计米2</source>
        <translation>متراژ بخشی 2</translation>
    </message>
    <message>
        <source>添 加</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>插 入</source>
        <translation>درج</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>بالا بردن</translation>
    </message>
    <message>
        <source>全部删除</source>
        <translation>حذف همه</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>清零循环</source>
        <translation>صفر کردن چرخه</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>پایین بردن</translation>
    </message>
    <message>
        <source>起始位置: </source>
        <translation>موقعیت شروع: </translation>
    </message>
    <message>
        <source>交替间隔: </source>
        <translation>فاصله تناوب: </translation>
    </message>
    <message>
        <source>重复次数: </source>
        <translation>تعداد تکرار: </translation>
    </message>
    <message>
        <source>无交替</source>
        <translation>بدون تناوب</translation>
    </message>
    <message>
        <source>普通交替</source>
        <translation>تناوب عادی</translation>
    </message>
    <message>
        <source>电眼触发交替</source>
        <translation>تناوب با فتوسل</translation>
    </message>
    <message>
        <source>首尾交替</source>
        <translation>تناوب ابتدا/انتها</translation>
    </message>
    <message>
        <source> 距离尾部(mm):</source>
        <translation> فاصله از انتها(mm):</translation>
    </message>
    <message>
        <source>隐藏打印值</source>
        <translation>مقدار چاپ پنهان</translation>
    </message>
    <message>
        <source>打印条件倍数值:</source>
        <translation>ضریب شرط چاپ:</translation>
    </message>
    <message>
        <source>隐藏值米标:</source>
        <translation>علامت متر مقدار پنهان:</translation>
    </message>
    <message>
        <source>使用隐藏功能时必须使用计数器1 </source>
        <translation>برای حالت پنهان باید از شمارنده 1 استفاده شود </translation>
    </message>
    <message>
        <source>交替打印设置</source>
        <translation>تنظیمات چاپ متناوب</translation>
    </message>
    <message>
        <source>更换信息文件时执行的动作:</source>
        <translation>هنگام تغییر فایل پیام:</translation>
    </message>
    <message>
        <source>产品计数器自动清0</source>
        <translation>صفر شدن خودکار شمارنده محصول</translation>
    </message>
    <message>
        <source>总产品计数器自动清0</source>
        <translation>صفر شدن خودکار شمارنده کل</translation>
    </message>
    <message>
        <source>外接显示屏:</source>
        <translation>نمایشگر خارجی:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>小屏</source>
        <translation>کوچک</translation>
    </message>
    <message>
        <source>大屏</source>
        <translation>بزرگ</translation>
    </message>
    <message>
        <source>显示屏显示:</source>
        <translation>نمایش روی نمایشگر:</translation>
    </message>
    <message>
        <source>总产品计数值</source>
        <translation>شمارش کل محصول</translation>
    </message>
    <message>
        <source>整体缩放(%) :</source>
        <translation>مقیاس کلی(%) :</translation>
    </message>
    <message>
        <source>墨线时间:</source>
        <translation>زمان جت:</translation>
    </message>
    <message>
        <source>开机次数:</source>
        <translation>تعداد روشن شدن:</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>墨线时间</source>
        <translation>زمان جت</translation>
    </message>
    <message>
        <source>builTime:%1</source>
        <translation>زمان ساخت: %1</translation>
    </message>
    <message>
        <source>fpgaVersionNum: %1</source>
        <translation>شمارهٔ نسخهٔ FPGA: %1</translation>
    </message>
    <message>
        <source>FPGAType: %1</source>
        <translation>نوع FPGA: %1</translation>
    </message>
    <message>
        <source>FPGAChip: %1</source>
        <translation>تراشهٔ FPGA: %1</translation>
    </message>
    <message>
        <source>FPGAVersion: %1</source>
        <translation>نسخهٔ FPGA: %1</translation>
    </message>
    <message>
        <source>提示：交替参数不正确</source>
        <translation>توجه: مقادیر چاپ متناوب نادرست است</translation>
    </message>
    <message>
        <source>要求：起始位置&lt;交替间隔</source>
        <translation>شرط: موقعیت شروع &lt; فاصلهٔ تناوب</translation>
    </message>
    <message>
        <source>要求：（重复次数+起始位置）&lt;交替间隔</source>
        <translation>شرط: (تعداد تکرار + موقعیت شروع) &lt; فاصلهٔ تناوب</translation>
    </message>
    <message>
        <source>随机码文件为空，不需要导出</source>
        <translation>فایل کد تصادفی خالی است؛ چیزی برای خروجی نیست</translation>
    </message>
    <message>
        <source>随机码文本将展出到U盘，请插入U盘</source>
        <translation>کدهای تصادفی به USB منتقل می‌شوند، لطفاً فلش USB را وصل کنید</translation>
    </message>
    <message>
        <source>正在导出随机码文件到U盘......</source>
        <translation>در حال انتقال فایل کد تصادفی به فلش USB......</translation>
    </message>
    <message>
        <source>是否立即重新计米?</source>
        <translation>متراژ همین حالا از نو شروع شود؟</translation>
    </message>
    <message>
        <source>提示：可变长度参数不正确</source>
        <translation>توجه: مقادیر طول متغیر نادرست است</translation>
    </message>
    <message>
        <source>要求：调整长度小于喷印间隔</source>
        <translation>شرط: طول تنظیم کمتر از فاصلهٔ چاپ باشد</translation>
    </message>
</context>
<context>
    <name>PulseNumFix</name>
    <message>
        <source>根据速度</source>
        <translation>بر اساس سرعت</translation>
    </message>
    <message>
        <source>根据喷印</source>
        <translation>بر اساس چاپ</translation>
    </message>
    <message>
        <source>根据脉冲数</source>
        <translation>بر اساس پالس</translation>
    </message>
    <message>
        <source>根据同步器参数</source>
        <translation>بر اساس انکودر</translation>
    </message>
    <message>
        <source>实际皮带速度(毫米/秒):</source>
        <translation>سرعت واقعی نوار(mm/s):</translation>
    </message>
    <message>
        <source>实际喷印间隔长度(毫米):</source>
        <translation>فاصله واقعی چاپ(mm):</translation>
    </message>
    <message>
        <source>长度(毫米):</source>
        <translation>طول(mm):</translation>
    </message>
    <message>
        <source>同步脉冲数</source>
        <translation>پالس همگام</translation>
    </message>
    <message>
        <source>同步器直径(毫米):</source>
        <translation>قطر انکودر(mm):</translation>
    </message>
    <message>
        <source>脉冲数/转:</source>
        <translation>پالس/دور:</translation>
    </message>
    <message>
        <source>脉冲数修正</source>
        <translation>اصلاح پالس</translation>
    </message>
    <message>
        <source>速度不应该为0</source>
        <translation>سرعت نباید 0 باشد</translation>
    </message>
    <message>
        <source>实际同步长度不应该为0</source>
        <translation>طول همگام واقعی نباید 0 باشد</translation>
    </message>
    <message>
        <source>长度不应该为0</source>
        <translation>طول نباید 0 باشد</translation>
    </message>
    <message>
        <source>直径不应该为0</source>
        <translation>قطر نباید 0 باشد</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>脉冲数/毫米必须大于0</source>
        <translation>پالس/mm باید بزرگ‌تر از 0 باشد</translation>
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
        <translation>نوع بارکد</translation>
    </message>
    <message>
        <source>条形码高度</source>
        <translation>ارتفاع بارکد</translation>
    </message>
    <message>
        <source>条码宽度</source>
        <translation>عرض میله</translation>
    </message>
    <message>
        <source>1点</source>
        <translation>1 نقطه</translation>
    </message>
    <message>
        <source>2点</source>
        <translation>2 نقطه</translation>
    </message>
    <message>
        <source>3点</source>
        <translation>3 نقطه</translation>
    </message>
    <message>
        <source>4点</source>
        <translation>4 نقطه</translation>
    </message>
    <message>
        <source>5点</source>
        <translation>5 نقطه</translation>
    </message>
    <message>
        <source>6点</source>
        <translation>6 نقطه</translation>
    </message>
    <message>
        <source>文本1</source>
        <translation>متن 1</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>شمارنده 1</translation>
    </message>
    <message>
        <source>文本2</source>
        <translation>متن 2</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>شمارنده 2</translation>
    </message>
    <message>
        <source>文本3</source>
        <translation>متن 3</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>增加数字行</source>
        <translation>افزودن خط عددی</translation>
    </message>
    <message>
        <source>墨水类型</source>
        <translation>نوع جوهر</translation>
    </message>
    <message>
        <source>黑墨</source>
        <translation>جوهر تیره</translation>
    </message>
    <message>
        <source>白墨</source>
        <translation>جوهر سفید</translation>
    </message>
    <message>
        <source>显示缩放</source>
        <translation>بزرگ‌نمایی نمایش</translation>
    </message>
    <message>
        <source>插入文档</source>
        <translation>درج سند</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>FileName</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>نمایش</translation>
    </message>
    <message>
        <source>条码保存</source>
        <translation>ذخیره بارکد</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>بازگشت</translation>
    </message>
    <message>
        <source>条形码内容无法用所选条码类型编码:</source>
        <translation>محتوای بارکد با نوع بارکد انتخاب‌شده قابل رمزگذاری نیست:</translation>
    </message>
    <message>
        <source>文件未保存</source>
        <translation>فایل ذخیره نشده است</translation>
    </message>
    <message>
        <source>%1点</source>
        <translation>%1 نقطه</translation>
    </message>
    <message>
        <source>标签宽度:%1,标签高度:%2,文本宽度:%3</source>
        <translation>عرض برچسب:%1، ارتفاع برچسب:%2، عرض متن:%3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>起始值</source>
        <translation>مقدار شروع</translation>
    </message>
    <message>
        <source>结束值</source>
        <translation>مقدار پایان</translation>
    </message>
    <message>
        <source>循环值</source>
        <translation>مقدار چرخه</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>دور انداختن</translation>
    </message>
</context>
<context>
    <name>RandomCodeLog</name>
    <message>
        <source>未检测到U盘，随机码文件未导出!</source>
        <translation>فلش USB شناسایی نشد، فایل کد تصادفی منتقل نشد!</translation>
    </message>
    <message>
        <source>随机码文件导出U盘失败!</source>
        <translation>انتقال فایل کد تصادفی به فلش USB ناموفق بود!</translation>
    </message>
    <message>
        <source>随机码文件导出完成.</source>
        <translation>انتقال فایل کد تصادفی انجام شد.</translation>
    </message>
</context>
<context>
    <name>RemoteExchange</name>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>是否接收新的信息!</source>
        <translation>پیام جدید دریافت شود!</translation>
    </message>
</context>
<context>
    <name>SaveFileLog</name>
    <message>
        <source>保存失败：%1</source>
        <translation>ذخیره ناموفق بود: %1</translation>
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
        <translation>نمایش</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>جدید</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>با نام…</translation>
    </message>
    <message>
        <source>新增图元</source>
        <translation>افزودن جزء</translation>
    </message>
    <message>
        <source>编辑图元</source>
        <translation>ویرایش جزء</translation>
    </message>
    <message>
        <source>删除图元</source>
        <translation>حذف جزء</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>کوچک‌نمایی</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>文档已经改变，是否保存?</source>
        <translation>سند تغییر کرده است، ذخیره شود؟</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>ذخیره نشود</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>错误</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>无法加载中文翻译文件</source>
        <translation>فایل ترجمه چینی بارگذاری نشد</translation>
    </message>
</context>
<context>
    <name>SysPara</name>
    <message>
        <source>参数文件%1的参数超出范围,已恢复默认: %2</source>
        <translation>پارامتر فایل %1 خارج از محدوده است، مقدار پیش‌فرض بازگردانده شد: %2</translation>
    </message>
    <message>
        <source>There is no Volte Para File.</source>
        <translation>فایل پارامتر ولتاژ وجود ندارد.</translation>
    </message>
    <message>
        <source>注意，电压文件大小不对！</source>
        <translation>توجه، اندازه فایل ولتاژ نادرست است!</translation>
    </message>
</context>
<context>
    <name>SystemManage</name>
    <message>
        <source>自动</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>开</source>
        <translation>روشن</translation>
    </message>
    <message>
        <source>关</source>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>请先确认已经关闭回收槽，确认进入自动模式?</source>
        <translation>ابتدا مطمئن شوید گاتر بسته است. وارد حالت خودکار شود؟</translation>
    </message>
    <message>
        <source>是否确认进入手动模式?</source>
        <translation>وارد حالت دستی شود؟</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>دستی</translation>
    </message>
    <message>
        <source>请先移开喷头盖!</source>
        <translation>ابتدا درپوش هد را بردارید!</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>شروع</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>فشار</translation>
    </message>
    <message>
        <source>压缩机</source>
        <translation>کمپرسور</translation>
    </message>
    <message>
        <source>是否确认启动自动清洗?</source>
        <translation>شست‌وشوی خودکار شروع شود؟</translation>
    </message>
    <message>
        <source>是否确认墨水排除，加入清洗剂?</source>
        <translation>جوهر تخلیه و مایع شست‌وشو اضافه شود؟</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>正在排气,是否停止?</source>
        <translation>در حال هواگیری، متوقف شود؟</translation>
    </message>
    <message>
        <source>恢复出厂设置成功，请重新关机上电</source>
        <translation>تنظیمات کارخانه بازگردانده شد، دستگاه را خاموش و دوباره روشن کنید</translation>
    </message>
    <message>
        <source>校准触摸屏</source>
        <translation>کالیبره صفحه لمسی</translation>
    </message>
    <message>
        <source>是否确认开始校准程序？请小心进行校准！</source>
        <translation>کالیبراسیون شروع شود؟ با دقت کالیبره کنید!</translation>
    </message>
    <message>
        <source>切换电阻屏</source>
        <translation>صفحه مقاومتی</translation>
    </message>
    <message>
        <source>切换电容屏</source>
        <translation>صفحه خازنی</translation>
    </message>
    <message>
        <source>是否确认切换屏幕!</source>
        <translation>نوع صفحه تغییر کند!</translation>
    </message>
    <message>
        <source>切换失败</source>
        <translation>تغییر ناموفق بود</translation>
    </message>
    <message>
        <source>切换成功</source>
        <translation>تغییر انجام شد</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>更新失败！</source>
        <translation>به‌روزرسانی ناموفق بود!</translation>
    </message>
    <message>
        <source>是否确认导出配置到U盘?</source>
        <translation>تنظیمات به فلش USB منتقل شود؟</translation>
    </message>
    <message>
        <source>成功导出配置到U盘</source>
        <translation>تنظیمات با موفقیت به فلش USB منتقل شد</translation>
    </message>
    <message>
        <source>检测不到U盘</source>
        <translation>فلش USB شناسایی نشد</translation>
    </message>
    <message>
        <source>导出失败!</source>
        <translation>انتقال ناموفق بود!</translation>
    </message>
    <message>
        <source>是否确认从U盘导入配置?</source>
        <translation>تنظیمات از فلش USB وارد شود؟</translation>
    </message>
    <message>
        <source>从U盘成功导入配置，重启后生效!</source>
        <translation>تنظیمات از فلش USB وارد شد، پس از راه‌اندازی مجدد اعمال می‌شود!</translation>
    </message>
    <message>
        <source>配置文件/udisk/sysPara.bin不存在!</source>
        <translation>فایل تنظیمات /udisk/sysPara.bin وجود ندارد!</translation>
    </message>
    <message>
        <source>配置文件大小不对,导入失败!</source>
        <translation>اندازه فایل تنظیمات نادرست است، ورود ناموفق بود!</translation>
    </message>
    <message>
        <source>导入失败!</source>
        <translation>ورود ناموفق بود!</translation>
    </message>
    <message>
        <source>是否确认更新字库?</source>
        <translation>فونت‌ها به‌روز شوند؟</translation>
    </message>
    <message>
        <source>更新字库成功,重启后生效!</source>
        <translation>فونت‌ها به‌روز شدند، پس از راه‌اندازی مجدد اعمال می‌شود!</translation>
    </message>
    <message>
        <source>没找到对应字库，更新失败!</source>
        <translation>فونت متناظر پیدا نشد، به‌روزرسانی ناموفق بود!</translation>
    </message>
    <message>
        <source>是否确认导出字库到U盘?</source>
        <translation>فونت‌ها به فلش USB منتقل شوند؟</translation>
    </message>
    <message>
        <source>字库导出完成!</source>
        <translation>انتقال فونت‌ها انجام شد!</translation>
    </message>
    <message>
        <source>U盘不可识别!</source>
        <translation>فلش USB شناسایی نمی‌شود!</translation>
    </message>
    <message>
        <source>密码不正确！</source>
        <translation>رمز عبور نادرست است!</translation>
    </message>
    <message>
        <source>是否确认更新系统?</source>
        <translation>سیستم به‌روز شود؟</translation>
    </message>
    <message>
        <source>系统更新成功,重启后生效!</source>
        <translation>سیستم به‌روز شد، پس از راه‌اندازی مجدد اعمال می‌شود!</translation>
    </message>
    <message>
        <source>文件不存在!</source>
        <translation>فایل وجود ندارد!</translation>
    </message>
    <message>
        <source>是否确认更新软件?</source>
        <translation>نرم‌افزار به‌روز شود؟</translation>
    </message>
    <message>
        <source>软件更新成功,重启后生效!</source>
        <translation>نرم‌افزار به‌روز شد، پس از راه‌اندازی مجدد اعمال می‌شود!</translation>
    </message>
    <message>
        <source>找不到更新软件！</source>
        <translation>نرم‌افزار به‌روزرسانی پیدا نشد!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>手动控制泵阀</source>
        <translation>کنترل دستی
پمپ و شیر</translation>
    </message>
    <message>
        <source>齿轮泵开 </source>
        <translation>پمپ دنده‌ای روشن </translation>
    </message>
    <message>
        <source>齿轮泵关</source>
        <translation>پمپ دنده‌ای خاموش</translation>
    </message>
    <message>
        <source>回收槽开</source>
        <translation>باز کردن گاتر</translation>
    </message>
    <message>
        <source>回收槽关</source>
        <translation>بستن گاتر</translation>
    </message>
    <message>
        <source>泄压阀</source>
        <translation>شیر فشارشکن</translation>
    </message>
    <message>
        <source>粘度泵</source>
        <translation>پمپ ویسکوزیته</translation>
    </message>
    <message>
        <source>混合阀</source>
        <translation>شیر اختلاط</translation>
    </message>
    <message>
        <source>主墨泵</source>
        <translation>پمپ اصلی جوهر</translation>
    </message>
    <message>
        <source>墨水阀</source>
        <translation>شیر جوهر</translation>
    </message>
    <message>
        <source>循环阀</source>
        <translation>شیر گردش</translation>
    </message>
    <message>
        <source>回收泵</source>
        <translation>پمپ گاتر</translation>
    </message>
    <message>
        <source>更新软件</source>
        <translation>به‌روزرسانی نرم‌افزار</translation>
    </message>
    <message>
        <source>更新字库</source>
        <translation>به‌روزرسانی فونت</translation>
    </message>
    <message>
        <source>导出字库</source>
        <translation>انتقال فونت</translation>
    </message>
    <message>
        <source>屏幕校正</source>
        <translation>کالیبره صفحه</translation>
    </message>
    <message>
        <source>时间设置</source>
        <translation>تنظیم زمان</translation>
    </message>
    <message>
        <source>排气</source>
        <translation>هواگیری</translation>
    </message>
    <message>
        <source>导出配置到U盘</source>
        <translation>انتقال تنظیمات به USB</translation>
    </message>
    <message>
        <source>从U盘导入配置</source>
        <translation>ورود تنظیمات از USB</translation>
    </message>
    <message>
        <source>出厂设置</source>
        <translation>تنظیمات کارخانه</translation>
    </message>
    <message>
        <source>自动清洗</source>
        <translation>شست‌وشوی خودکار</translation>
    </message>
    <message>
        <source>切换屏幕</source>
        <translation>تغییر صفحه</translation>
    </message>
    <message>
        <source>系统升级</source>
        <translation>ارتقای سیستم</translation>
    </message>
</context>
<context>
    <name>SystemSetting</name>
    <message>
        <source>错误</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>实际频率不能为%1</source>
        <translation>فرکانس واقعی نمی‌تواند %1 باشد</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>با موفقیت اعمال شد</translation>
    </message>
    <message>
        <source>是否更新高压包电流数据?</source>
        <translation>داده‌های جریان ماژول HV به‌روز شود؟</translation>
    </message>
    <message>
        <source>喷头盖未关,请先关喷头盖!</source>
        <translation>درپوش هد بسته نیست، ابتدا درپوش هد را ببندید!</translation>
    </message>
    <message>
        <source>墨线开关未开,请先打开墨线开关!</source>
        <translation>جت جوهر روشن نیست، ابتدا جت را روشن کنید!</translation>
    </message>
    <message>
        <source>回收槽未全部打开!</source>
        <translation>گاتر کاملاً باز نشده است!</translation>
    </message>
    <message>
        <source>自动搜索耗时较长，期间请不要进行其他操作，是否确认自动搜索最佳晶振电压?</source>
        <translation>جست‌وجوی خودکار زمان‌بر است و در این مدت کار دیگری انجام ندهید. بهترین ولتاژ مدولاسیون جست‌وجو شود؟</translation>
    </message>
    <message>
        <source>自动搜索耗时较长，是否确认自动搜索当前频率2K范围内最佳晶振频率?</source>
        <translation>جست‌وجوی خودکار زمان‌بر است. بهترین فرکانس مدولاسیون در محدوده 2K فرکانس فعلی جست‌وجو شود؟</translation>
    </message>
    <message>
        <source>搜索的起始频率%1 HZ超出范围?</source>
        <translation>فرکانس شروع جست‌وجو %1 HZ خارج از محدوده است؟</translation>
    </message>
    <message>
        <source>高压设置完成</source>
        <translation>تنظیم HV کامل شد</translation>
    </message>
    <message>
        <source>High voltage %1   ---  value %2</source>
        <translation>ولتاژ بالا %1   ---  مقدار %2</translation>
    </message>
    <message>
        <source>Oscillator voltage %1   --- 最长高电平时钟 %2</source>
        <translation>Oscillator voltage %1   --- طولانی‌ترین کلاک سطح بالا %2</translation>
    </message>
    <message>
        <source>最佳晶振电压完成</source>
        <translation>بهترین ولتاژ مدولاسیون پیدا شد</translation>
    </message>
    <message>
        <source>Oscillator Freq %1   --- 最长高电平时钟 %2</source>
        <translation>Oscillator Freq %1   --- طولانی‌ترین کلاک سطح بالا %2</translation>
    </message>
    <message>
        <source>最佳晶振频率完成</source>
        <translation>بهترین فرکانس مدولاسیون پیدا شد</translation>
    </message>
    <message>
        <source>停止清洗</source>
        <translation>توقف شست‌وشو</translation>
    </message>
    <message>
        <source>开始清洗</source>
        <translation>شروع شست‌وشو</translation>
    </message>
    <message>
        <source>自动清洗时间约为一分钟，然后自动停止</source>
        <translation>شست‌وشوی خودکار حدود یک دقیقه طول می‌کشد و سپس خودکار متوقف می‌شود</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>正在喷嘴逆清洗......</source>
        <translation>در حال شست‌وشوی معکوس نازل......</translation>
    </message>
    <message>
        <source>清洗完成</source>
        <translation>شست‌وشو کامل شد</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>晶振电压(%):</source>
        <translation>ولتاژ مدولاسیون(%):</translation>
    </message>
    <message>
        <source>压力:</source>
        <translation>فشار:</translation>
    </message>
    <message>
        <source>高压包容差:</source>
        <translation>تلرانس HV:</translation>
    </message>
    <message>
        <source>粘度:</source>
        <translation>ویسکوزیته:</translation>
    </message>
    <message>
        <source>回收泵力度(%):</source>
        <translation>توان پمپ گاتر(%):</translation>
    </message>
    <message>
        <source>喷头温度:</source>
        <translation>دمای هد:</translation>
    </message>
    <message>
        <source>粘度校正(%):</source>
        <translation>اصلاح ویسکوزیته(%):</translation>
    </message>
    <message>
        <source>晶振频率:</source>
        <translation>فرکانس مدولاسیون:</translation>
    </message>
    <message>
        <source>粘度泵动作间隔(秒):</source>
        <translation>فاصله پمپ ویسکوزیته(ثانیه):</translation>
    </message>
    <message>
        <source>频率修正:</source>
        <translation>اصلاح فرکانس:</translation>
    </message>
    <message>
        <source>回收槽开关时间:</source>
        <translation>زمان باز/بسته گاتر:</translation>
    </message>
    <message>
        <source>喷嘴直径:</source>
        <translation>قطر نازل:</translation>
    </message>
    <message>
        <source>隔膜位置:</source>
        <translation>موقعیت دیافراگم:</translation>
    </message>
    <message>
        <source>电机电流:</source>
        <translation>جریان موتور:</translation>
    </message>
    <message>
        <source>隔膜位置偏移:</source>
        <translation>آفست دیافراگم:</translation>
    </message>
    <message>
        <source>墨水温度:</source>
        <translation>دمای جوهر:</translation>
    </message>
    <message>
        <source> 信息编辑模式:</source>
        <translation> حالت ویرایش:</translation>
    </message>
    <message>
        <source>脉冲计数器:</source>
        <translation>شمارنده پالس:</translation>
    </message>
    <message>
        <source>风扇开启温度:</source>
        <translation>دمای روشن شدن فن:</translation>
    </message>
    <message>
        <source>新晶振</source>
        <translation>کریستال جدید</translation>
    </message>
    <message>
        <source>文本模式</source>
        <translation>حالت متن</translation>
    </message>
    <message>
        <source>点阵模式</source>
        <translation>حالت ماتریس نقطه‌ای</translation>
    </message>
    <message>
        <source>场景模式</source>
        <translation>حالت صحنه</translation>
    </message>
    <message>
        <source>重置高压</source>
        <translation>بازنشانی HV</translation>
    </message>
    <message>
        <source>喷嘴逆清洗</source>
        <translation>معکوس‌شویی</translation>
    </message>
    <message>
        <source>界面语言设置</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>搜索最佳晶振频率</source>
        <translation>جست‌وجوی بهترین فرکانس</translation>
    </message>
    <message>
        <source>搜索最佳晶振电压</source>
        <translation>جست‌وجوی بهترین ولتاژ</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>اعمال</translation>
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
        <translation>فاصله</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>فونت</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>نمایش</translation>
    </message>
    <message>
        <source>插变量</source>
        <translation>متغیر</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>جدید</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>فایل</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>با نام…</translation>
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
        <translation>ضخیم</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>文档已经改变，是否保存?</source>
        <translation>سند تغییر کرده است، ذخیره شود؟</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>ذخیره نشود</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>信息文件太大,无法打开: %1</source>
        <translation>فایل پیام بسیار بزرگ است و باز نمی‌شود: %1</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>فایل باز نمی‌شود</translation>
    </message>
    <message>
        <source>是否确认将文件内容追加到打开的文件?</source>
        <translation>محتوای فایل به انتهای فایل باز اضافه شود؟</translation>
    </message>
    <message>
        <source>文件名无效,请重新输入!</source>
        <translation>نام فایل نامعتبر است، دوباره وارد کنید!</translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>یادآوری</translation>
    </message>
    <message>
        <source>检测到有图片 %1 来自U盘，是否拷贝图片到本地?</source>
        <translation>تصویر %1 از فلش USB پیدا شد، به دستگاه کپی شود؟</translation>
    </message>
    <message>
        <source>图片 %1 拷贝失败!</source>
        <translation>کپی تصویر %1 ناموفق بود!</translation>
    </message>
    <message>
        <source>以.txt保存将丢失所有格式，你是否愿意保存为.html格式?</source>
        <translation>ذخیره با .txt همه قالب‌بندی را از بین می‌برد، با .html ذخیره شود؟</translation>
    </message>
    <message>
        <source>无法保存文件</source>
        <translation>فایل ذخیره نمی‌شود</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>انجام شد</translation>
    </message>
    <message>
        <source>二维码变量设置</source>
        <translation>متغیر کد QR</translation>
    </message>
    <message>
        <source>条形码变量设置</source>
        <translation>متغیر بارکد</translation>
    </message>
</context>
<context>
    <name>TimeSettingDialog</name>
    <message>
        <source>设置时间</source>
        <translation>تنظیم زمان</translation>
    </message>
    <message>
        <source>年：</source>
        <translation>سال:</translation>
    </message>
    <message>
        <source>月：</source>
        <translation>ماه:</translation>
    </message>
    <message>
        <source>日:</source>
        <translation>روز:</translation>
    </message>
    <message>
        <source>时：</source>
        <translation>ساعت:</translation>
    </message>
    <message>
        <source>分：</source>
        <translation>دقیقه:</translation>
    </message>
    <message>
        <source>秒:</source>
        <translation>ثانیه:</translation>
    </message>
</context>
<context>
    <name>TriggerCtrl</name>
    <message>
        <source>延时(毫米):</source>
        <translation>تأخیر(mm):</translation>
    </message>
    <message>
        <source>延时(毫秒):</source>
        <translation>تأخیر(ms):</translation>
    </message>
    <message>
        <source>触发延时(毫米)</source>
        <translation>تأخیر تریگر(mm)</translation>
    </message>
    <message>
        <source>重复间隔(毫米)</source>
        <translation>فاصله تکرار(mm)</translation>
    </message>
    <message>
        <source>封锁间隔(毫米)</source>
        <translation>فاصله قفل(mm)</translation>
    </message>
    <message>
        <source>触发延时(毫秒)</source>
        <translation>تأخیر تریگر(ms)</translation>
    </message>
    <message>
        <source>重复间隔(毫秒)</source>
        <translation>فاصله تکرار(ms)</translation>
    </message>
    <message>
        <source>封锁时间(毫秒)</source>
        <translation>زمان قفل(ms)</translation>
    </message>
    <message>
        <source>喷印比例(%)</source>
        <translation>نسبت چاپ(%)</translation>
    </message>
    <message>
        <source>字符宽度</source>
        <translation>عرض نویسه</translation>
    </message>
    <message>
        <source>提示：参数不正确</source>
        <translation>توجه: پارامتر نادرست است</translation>
    </message>
    <message>
        <source>脉冲数/毫米必须小于256</source>
        <translation>پالس/mm باید کمتر از 256 باشد</translation>
    </message>
    <message>
        <source>要求：触发长度小于喷印间隔</source>
        <translation>الزام: طول تریگر کمتر از فاصله چاپ باشد</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>با موفقیت اعمال شد</translation>
    </message>
    <message>
        <source>封锁间隔(毫秒)</source>
        <translation>فاصله قفل(ms)</translation>
    </message>
    <message>
        <source>触发模式</source>
        <translation>حالت تریگر</translation>
    </message>
    <message>
        <source>同步器触发</source>
        <translation>تریگر انکودر</translation>
    </message>
    <message>
        <source>光电电平触发</source>
        <translation>فتوسل سطحی</translation>
    </message>
    <message>
        <source>光电边沿触发</source>
        <translation>فتوسل لبه‌ای</translation>
    </message>
    <message>
        <source>延时触发</source>
        <translation>تریگر تأخیری</translation>
    </message>
    <message>
        <source>脉冲数/毫米</source>
        <translation>پالس/mm</translation>
    </message>
    <message>
        <source>喷印间隔(毫米)</source>
        <translation>فاصله چاپ(mm)</translation>
    </message>
    <message>
        <source>脉冲数修正</source>
        <translation>اصلاح پالس</translation>
    </message>
    <message>
        <source>同步喷印模式</source>
        <translation>حالت چاپ همگام</translation>
    </message>
    <message>
        <source>字符宽度:</source>
        <translation>عرض نویسه:</translation>
    </message>
    <message>
        <source>镜象交替类型</source>
        <translation>نوع تناوب آینه‌ای</translation>
    </message>
    <message>
        <source>电眼清零</source>
        <translation>صفر با فتوسل</translation>
    </message>
    <message>
        <source>镜像交替间隔</source>
        <translation>فاصله تناوب آینه‌ای</translation>
    </message>
    <message>
        <source>脉冲信号值:</source>
        <translation>مقدار سیگنال پالس:</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>تعداد تکرار</translation>
    </message>
    <message>
        <source>同步打印</source>
        <translation>چاپ همگام</translation>
    </message>
    <message>
        <source>同步器清零</source>
        <translation>صفر کردن انکودر</translation>
    </message>
    <message>
        <source>间隔模式:</source>
        <translation>حالت فاصله:</translation>
    </message>
    <message>
        <source>产生脉冲所需计数:</source>
        <translation>شمارش لازم برای پالس:</translation>
    </message>
    <message>
        <source>脉冲输出使能</source>
        <translation>فعال‌سازی خروجی پالس</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>行末&lt;-&gt;行首</source>
        <translation>انتهای خط&lt;-&gt;ابتدای خط</translation>
    </message>
    <message>
        <source>行首&lt;-&gt;行首</source>
        <translation>ابتدای خط&lt;-&gt;ابتدای خط</translation>
    </message>
    <message>
        <source>按字符宽度</source>
        <translation>بر اساس عرض نویسه</translation>
    </message>
    <message>
        <source>按喷印比例</source>
        <translation>بر اساس نسبت چاپ</translation>
    </message>
    <message>
        <source>禁止电眼清零</source>
        <translation>عدم صفر با فتوسل</translation>
    </message>
    <message>
        <source>允许电眼复位</source>
        <translation>اجازه بازنشانی فتوسل</translation>
    </message>
    <message>
        <source>允许电眼立即复位</source>
        <translation>بازنشانی فوری فتوسل</translation>
    </message>
    <message>
        <source>同步器正反转打印</source>
        <translation>چاپ انکودر رفت و برگشت</translation>
    </message>
    <message>
        <source>同步器只正转打印</source>
        <translation>انکودر فقط رفت</translation>
    </message>
    <message>
        <source>同步器只反转打印</source>
        <translation>انکودر فقط برگشت</translation>
    </message>
    <message>
        <source>无镜像打印</source>
        <translation>بدون آینه</translation>
    </message>
    <message>
        <source>自动水平翻转 </source>
        <translation>وارونگی افقی خودکار </translation>
    </message>
    <message>
        <source>自动垂直翻转</source>
        <translation>وارونگی عمودی خودکار</translation>
    </message>
    <message>
        <source>中心对称旋转</source>
        <translation>چرخش 180°</translation>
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
        <translation>ویرایش طرح</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>جدید</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>ورود</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>保存为</source>
        <translation>با نام…</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>کوچک‌نمایی</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>ارتفاع</translation>
    </message>
    <message>
        <source>图像扩张</source>
        <translation>بسط تصویر</translation>
    </message>
    <message>
        <source>图像裁剪</source>
        <translation>برش تصویر</translation>
    </message>
    <message>
        <source>放大倍数:%1</source>
        <translation>بزرگنمایی: %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>图片已经改变，是否保存?</source>
        <translation>تصویر تغییر کرده است، ذخیره شود؟</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>ذخیره نشود</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>ورود فایل</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>图片保存为...</source>
        <translation>ذخیره تصویر با نام...</translation>
    </message>
    <message>
        <source>图片另存为...</source>
        <translation>ذخیره تصویر با نام...</translation>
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
        <translation>نوع</translation>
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
        <translation>چاپ عادی</translation>
    </message>
    <message>
        <source>反相打印</source>
        <translation>چاپ معکوس</translation>
    </message>
    <message>
        <source>信息前缀</source>
        <translation>پیشوند</translation>
    </message>
    <message>
        <source>变量(初值)</source>
        <translation>متغیر (مقدار اولیه)</translation>
    </message>
    <message>
        <source>计数器(变量)</source>
        <translation>شمارنده (متغیر)</translation>
    </message>
    <message>
        <source>信息后缀</source>
        <translation>پسوند</translation>
    </message>
    <message>
        <source>变量增量</source>
        <translation>گام متغیر</translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation>تازه‌سازی خودکار</translation>
    </message>
    <message>
        <source>DM码尺寸:</source>
        <translation>اندازه DM:</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>پیش‌فرض</translation>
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
        <translation>درج خودکار زمان</translation>
    </message>
    <message>
        <source>插入文档</source>
        <translation>درج سند</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>بارکد</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>نمایش</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>بازگشت</translation>
    </message>
    <message>
        <source>输入内容超出选择DM码尺寸大小，请选择更大的尺寸！</source>
        <translation>محتوا از اندازه کد DM انتخاب‌شده بیشتر است، اندازه بزرگ‌تری انتخاب کنید!</translation>
    </message>
    <message>
        <source>二维码内容无法编码，请减少内容！</source>
        <translation>محتوای کد QR قابل رمزگذاری نیست، محتوا را کم کنید!</translation>
    </message>
</context>
<context>
    <name>zkWidget</name>
    <message>
        <source>警告</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>请新创建建图片</source>
        <translation>لطفاً تصویر جدید بسازید</translation>
    </message>
</context>
</TS>
