<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DevOp</name>
    <message>
        <source>Kv23 send DAC Data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevOp构造函数的sysParam不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前行数:%1  冗点数:%2,冗点数过多,请修改您的配置!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字高太小或是高压包数据未初始化，您当前错误将忽略所有高压错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字高超出范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在同步计米的情况下无打印串或显示区域为零</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在同步计米的情况下喷印同步脉冲数过多，请检查你的配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷印字符串太短，请增加字符串长度或在打印设置中减少喷印长度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷印长度太短，请减少字符串长度或在打印设置中增加喷印长度</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAuthorization</name>
    <message>
        <source>输入密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>授权密码:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在校验…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCycleprint</name>
    <message>
        <source>1循环范围:0-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2循环范围:0-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3循环范围:0-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4循环范围:0-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5循环范围:0-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6循环范围:0-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1循环次数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2循环次数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3循环次数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4循环次数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5循环次数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6循环次数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFileOperation</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U盘文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从U盘导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出到U盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U盘未插入或无法识别,请重新插拔设备!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认将所有文件导出到U盘?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成功导出到U盘?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出到U盘失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认从U盘导入所有文件?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成功从U盘导入?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从U盘导入失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认删除所有文件?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认删除当前文件?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U盘未插入或U盘根目录下的doc文件夹不存在!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFontSize</name>
    <message>
        <source>选择字体大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5点(英)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7点(英)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9点(中/英)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12点(中/英)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16点(中/英)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24点(中/英)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7点(左横)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7点(右横)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9点(左横)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9点(右横)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7点(孟加拉)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7点(rf7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21点(rf21)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12点(新罗马)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>123456890ABCDEFGWXYZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查字库标识</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogInsertVari</name>
    <message>
        <source>变量插入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>变量类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>周</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataMatrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BarCode128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>随机码1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数器3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第XXX天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隐藏变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生产日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字个数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15个</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogLineSpace</name>
    <message>
        <source>选择行间距和字符间距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行间距:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0个像素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1个像素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2个像素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3个像素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4个像素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5个像素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6个像素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7个像素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字符间距:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSaveFile</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U盘文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预览文件内容：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入文件名：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名无效,请重新输入!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U盘未插入或U盘根目录下的doc文件夹不存在!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogShowCounter</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>米标显示：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目前循环范围:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>米</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剩余米数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>循环次数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立即重新计米</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalInput</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全选</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgInputAddr</name>
    <message>
        <source>VPN地址设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超级节点地址:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本机VPN地址:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不填则不变</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>社区名:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密钥:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VPN设置未能保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未安装VPN地址，VPN未启动</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgMutiLanguage</name>
    <message>
        <source>界面语言设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>泰语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>越南语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(注意: 选择切换显示语言, 重启后才能生效)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgMyWarring</name>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgVarLength</name>
    <message>
        <source>变长喷印参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>头部长度(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调整长度(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尾部长度(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总长(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可变长度允许</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileLogger</name>
    <message>
        <source>The directory and all its contents have been removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove the directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTranseceiver</name>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件更新成功,重启后生效!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件传输服务无法使用端口 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormScenedlg</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新增图元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑图元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除图元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入图像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>场景放大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>场景缩小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ %1行 x %2列 ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[&lt;span style=&quot;color:red;font-size:12px;&quot;&gt; %1行 &lt;/span&gt;x %2列 ]&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InkJetPrinter</name>
    <message>
        <source>Osmert喷码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷印速度过快或间隔太短！无法喷印完全，自动暂停喷印!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷印速度过快或间隔太短！无法喷印完全!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度过快,信息喷印不全!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度过快,请检查是否漏喷!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度过快,信息喷印不全!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷印速度过快！无法喷印完全，自动暂停喷印!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷印速度过快！无法喷印完全!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>压力波动超过设定的5个值.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>压力泄漏或压力传感器故障!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止打印，自动关闭高压.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>压力异常:上次压力值%1,当前压力值%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮泵转速过高，请立即停机并联系供应商!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮泵转速过高，请清理过滤器或者检查是否泄露!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!主墨泵故障</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主墨泵故障!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!压缩机故障</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>压缩机故障!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定时开机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>运行中压力泄漏，停齿轮泵!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与FPGA通信恢复正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缺少墨水,喷码机不能正常工作!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试时间结束，准备关机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定时开机循环完成，准备关机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>准备关机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与FPGA失去通信!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始自检,请等待60秒...............</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始自检,请等待%1秒...............</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自检完成!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收槽到头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机故障</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机故障!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收槽卡住或者回收槽开关时间设置错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>压力过高,请检查管路是否堵塞,然后点击故障恢复按钮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pressureRate = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高转速下压力提升缓慢,请检查管路是否堵塞或者压力传感器是否正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转速过低,压力值过高,请检查压力传感器是否正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转速过高,压力偏低,请检查管路是否堵塞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转速过高,压力过高,请检查压力传感器是否正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转速过高,请检查管路是否堵塞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     主窗口 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信息编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图案编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触发设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TabWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加溶剂:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告!!!!!!!!!!!粘度值偏低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!粘度偏大故障</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘度检测异常,粘度值太大!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混合阀打开2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告:加热器长时间无法达到预期温度，故障或设置错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加热器长时间无法达到预期温度，故障或设置错误！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputMethod</name>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hanziDisplayLabels缺少初始化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到输入法初始化文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>myInputMethod is null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小写</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大写</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪切</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 书</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 输</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 属</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 熟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>特殊字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行首</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行尾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InsertSpaceNumDialog</name>
    <message>
        <source>插入空格数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空格个数:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogInfo</name>
    <message>
        <source>当前状态</source>
        <translation>当前状态</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空当前状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>历史状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出日志到U盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开历史文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除历史文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先打开历史状态文件!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认将当前日志全部清除?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目前历史文件数量为0个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择历史记录文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认将所有日志文件导出到U盘?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U盘未插入或无法识别,请重新插拔设备!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成功导出到U盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出到U盘失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认将历史日志文件全部清除?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>InkJet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二维码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条形码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>获取数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交替打印文件名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大:[40行x 2048列] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步器速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Monospace&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;wenquanyi&apos;; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墨线开关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷头盖开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墨水缸满</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墨水液位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>溶剂液位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收故障</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘度故障</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相位故障</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压故障</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立即重新计米</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品计数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品总计数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2014-08-23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>压力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隔膜位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压包</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂停打印
停止高压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-image:url(:/icon/pauseprint2.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷嘴逆清洗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>紧急停机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: rgb(0, 255, 0);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ %1行 x %2列 ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条形码信息编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二维码信息编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否初始化产品计数?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否清除总产品计数?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否立即重新计米?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最多支持的列数目为:%1请减小信息长度.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机箱:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>继续打印
保持高压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前总列数 %1 ,支持的总列数为 %2,请减少打印串的长度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印耗时 %1ms ,触发间隔 :%2ms ,触发间隔至少应当大于打印耗时3ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷头盖未关,请先关喷头盖!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墨线未开，请先开墨线开关!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在加高压...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始打印1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印参数无法装入，未开始打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印参数无法装入FPGA，无法开始打印!<byte value="xd"/>
请检查打印设置(同步器、打印长度)后再试.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂停打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>继续打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>随机码文本将展出到U盘，请插入U盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在导出随机码文件到U盘......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文件:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收槽之前发生阻塞或回收槽时间设置错误，是否强制将当前位置设为到顶位置?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在关闭回收槽...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告!回收槽开关时间未设置!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在打开回收槽...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在排气 ...............</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告:‘-’和空格的宽度不一样</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收槽开关检测完成!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程二维码生成失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>获取DM码内容为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点阵图模式不能使用远程内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>获取DM码内容:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>receiveContent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DM码生成失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>获取DM码内容跟上次相同</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>场景文件名不以@开头,不能使用远程内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>变量数大于8个，某些变量将不起作用!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请减少信息中的变量(或计数器)数量.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收槽未关，是否关闭回收槽后关机!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认关机?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>准备关机......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在准备关机,请等待%1秒...............</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在喷印...............</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂停喷印...............</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收槽未到底!!!!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压故障，暂停打印.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压故障：两高压偏转板间的电压检测异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.高压偏转板和高压底座潮湿、脏污，请清洗并吹干高压板和高压底座;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.机器更换主板或者高压包，请进入“系统设置”点击“重置高压”，字高设置为90时，重置高压报警值应在480—550之间;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.高压线路漏电，请更换高压线路;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.高压底座漏电，请更换高压底座。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墨水缸满报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墨水过多：墨水溢出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. 请停止添加墨水;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. 请排出多余墨水。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墨水液位报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墨水液位：墨水即将耗尽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. 墨水耗尽，3小时后将自动关机，请及时添加墨水。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收故障，关闭回收槽，关墨线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收故障：未检测到有墨水回收</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. 墨水未射入回收管，请修正墨线方向;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. 墨水粘度太低，请更换新墨水;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. 回收管堵塞，请清通或者更换回收管;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. 回收泵故障，请清洗或者更换回收泵;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. 确认各参数及设备无异常后请进入“打印设置”取消“回收故障处理”的勾选，退回主窗口界面点击“故障恢复”按钮.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>溶剂液位报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>溶剂液位：溶剂即将耗尽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. 溶剂耗尽，3小时后将自动关机，请及时添加溶剂。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘度故障:墨水粘度无法自动调整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. 混合阀失灵，请冲洗或者更换混合阀;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. 墨水罐内的墨水异常，请更换新墨水;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘度计异常:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. 泵前过滤网堵塞，请更换泵前滤网;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. 粘度泵异常，请清洗或更换粘度泵;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. 粘度传感器异常，请检查传感器线路或者更换传感器.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘度故障报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相位故障报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相位故障：相位信号检测异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. 墨水分裂不正常，请调整墨水分裂;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. 充电槽或者相检头脏污，请清洗充电槽和相检头;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. 放大板功能性异常，请更换放大板;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. 相检头和墨线的距离过远，请检测喷头活动机构，调整相检头和墨线间的距离;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. 地线未接或者外界干扰，请连接地线或者隔离外界干扰;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. 墨水质量异常，请更换新墨水。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷头盖开, 喷印无法正常进行!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压故障，暂停打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压故障，关回收槽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压故障，关回收槽和墨线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收异常,墨线可能偏离.(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收故障.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.%2[%3.%4]米/分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮泵转速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交替打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电眼交替</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列延时:%1点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相位故障:飞行时间错误!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相位故障:相位检测错误!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相位故障，准备关机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相位故障，屏蔽DAC输出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相位故障，屏蔽充电</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相位故障，暂停打印</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyFileDialog</name>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>应用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手动设定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP设置错误!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authenticating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-Way Handshake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Handshake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not get status from wpa_supplicant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select any network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TKIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA Pre-Shared Key Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA-PSK requires a passphrase of 8 to 63 characters
or 64 hex digit PSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpa_gui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key and password may not hold quotation marks or control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a network of 1 to 32 bytes from the scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add network to wpa_supplicant
configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to enable network in wpa_supplicant
configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a configured network to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will permanently remove the network
from the configuration. Do you really want
to remove this network?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove network from wpa_supplicant
configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否去获取数据!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>获取数据中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上报数据中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有线LAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GW:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备码:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务端口:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>获取数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>去掉数字码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>去掉QR码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主获取数据按钮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScanSSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSK:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AddNetwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plaintext (open / no authentication)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static WEP (no authentication)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static WEP (Shared Key authentication)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IEEE 802.1X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA-Personal (PSK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA-Enterprise (EAP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA2-Personal (PSK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA2-Enterprise (EAP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未上报的已用码已达%1条，上报完成前不能获取新数据</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OtherInfo</name>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解锁相位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>锁定相位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>频闪灯周期:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相位偏移:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相位位置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相位检测电压:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相检:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>飞行时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测墨点数量:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测延时:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>充电占空比100％</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PicEdit</name>
    <message>
        <source>插入模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑现有的多字体文件<byte value="xd"/>
请使用修改模式!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大倍数:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点阵信息不能插入这种变量！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本条信息的变量超过规定数量！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片已经改变，是否保存?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名:)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字库保存失败: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回信息编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件保存为...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件另存为...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否立即喷印当前的文件?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字库保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择字体,打开键盘并输入要编辑的字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字库编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击光栅可打开键盘,点击空白处关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按回车键(Enter)可增加新行. 选择字体，光栅会自动调整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择［字体］可改变光标大小.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择［绘图］方式，可以绘制任意图形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光标不匹配时，不能输入或删除.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击空白处可关闭键盘.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通过［字库编辑］功能，用户可以自定义新字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择［文本模式］可切换到主界面编辑方式.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击光栅可打开键盘,点击空白处关闭键盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用［字库编辑］功能，用户可自己修改字形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启软键盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存/打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5点阵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7点阵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9点阵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12点阵宋体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16点阵宋体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16点阵黑体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24点阵宋体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24点阵黑体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无加粗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加粗1倍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加粗2倍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光栅［X:Y］</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 插入模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CURR[X,Y]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字符间距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入/修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粗体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示控制符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行首</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行尾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字符光标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>像素光标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑现有的多字体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击光栅可打开键盘，点击空白处关闭 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PicWidget</name>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大支持宽度:%1 高度:%2  当前请求:%3 x %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑字符:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[%1行,%2列]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光标[%1,%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请新创建图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件:%1 无法打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请新创建建图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入要编辑的字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信息中的变量数超过了最大值（8）！请减小变量数.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintNet</name>
    <message>
        <source>远程主机拒绝连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程主机关闭连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程主机未找到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接到远程主机超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程主机拒绝访问</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容未找到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通信失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON获取成功!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintSetting</name>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷印间隔太小,无法正常打印!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体宽度为0!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原字体宽度(%1mm)已不适用于新设置的喷印间隔，已自动调整到最大允许值(%2mm)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体宽度太小,打印字体将会被严重压缩!
建议最小字体宽度为:%1
建议最小喷印间隔为:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分段计米</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码错误次数过多，请30秒后再试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>米标显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跳米设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消授权</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印电压缩放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数器3设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数器1设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数器2设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数器设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超高速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>慢速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认使用推荐设置?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体宽度不能为0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解锁脉冲计数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>锁定脉冲计数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在打印第%1组设置,不可删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认删除第%1组设置?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认删除全部设置?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认清零计数器1的循环值已经打印次数?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认清零计数器2的循环值已经打印次数?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印模式:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体宽度:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体加粗:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>首行电压(%): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行末电压(%): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字高设置(%): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收故障处理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超速暂停打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障停止走米</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信息上下颠倒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相位故障关机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相位故障不打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电眼误触禁止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信息左右颠倒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不打印走米</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>省点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调整电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自然数计米</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压故障关回收槽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字形优化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常用设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>懒惰模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>贪婪模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>均衡模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>慢速1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>慢速2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>慢速3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>慢速4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>慢速5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>慢速6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>慢速7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>慢速8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>慢速9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点距调整电压位置:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点距调整值(默认为0):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>去除冗点模式(默认懒惰):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行末调整点数(默认为0):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行末调整点模式:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行末点微调(‰): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电线电缆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>制药/食品/电子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建筑管材</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新放大板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高速模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每条信息只打印一次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测回收槽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用推荐设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不检测喷头盖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非字宽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用齿轮泵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用回收泵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复位发送打印数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮泵转速预警值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压阈值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出随机码文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交替扫描隔点(默认为1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扫描颠倒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>冗点比例(默认为0%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印时绿灯常亮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始值: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束值: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重复数: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增量值: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前值: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重设值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清零</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小数点位数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可变长度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跳米数: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跳米打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数器3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复位到起始值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生产日期:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy年MM月dd日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy年MM月dd日hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数器保存关机值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有效期(天):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>循环产品计数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分段计米1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分段计米2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添 加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插 入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删 除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清零循环</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始位置: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交替间隔: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重复次数: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无交替</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>普通交替</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电眼触发交替</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>首尾交替</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 距离尾部(mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隐藏打印值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印条件倍数值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隐藏值米标:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用隐藏功能时必须使用计数器1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交替打印设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更换信息文件时执行的动作:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品计数器自动清0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总产品计数器自动清0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外接显示屏:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示屏显示:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总产品计数值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>整体缩放(%) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墨线时间:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开机次数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墨线时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>builTime:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fpgaVersionNum: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGAType: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGAChip: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGAVersion: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示：交替参数不正确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>要求：起始位置&lt;交替间隔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>要求：（重复次数+起始位置）&lt;交替间隔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>随机码文件为空，不需要导出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>随机码文本将展出到U盘，请插入U盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在导出随机码文件到U盘......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否立即重新计米?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示：可变长度参数不正确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>要求：调整长度小于喷印间隔</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PulseNumFix</name>
    <message>
        <source>根据速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>根据喷印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>根据脉冲数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>根据同步器参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实际皮带速度(毫米/秒):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实际喷印间隔长度(毫米):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长度(毫米):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步脉冲数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步器直径(毫米):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脉冲数/转:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脉冲数修正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度不应该为0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实际同步长度不应该为0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长度不应该为0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直径不应该为0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脉冲数/毫米必须大于0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QBarCode</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条形码类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条形码高度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码宽度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增加数字行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墨水类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑墨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白墨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示缩放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条形码内容无法用所选条码类型编码:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件未保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标签宽度:%1,标签高度:%2,文本宽度:%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>起始值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>循环值</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RandomCodeLog</name>
    <message>
        <source>未检测到U盘，随机码文件未导出!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>随机码文件导出U盘失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>随机码文件导出完成.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteExchange</name>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否接收新的信息!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFileLog</name>
    <message>
        <source>保存失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneEditOption</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新增图元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑图元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除图元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文档已经改变，是否保存?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法加载中文翻译文件</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysPara</name>
    <message>
        <source>参数文件%1的参数超出范围,已恢复默认: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no Volte Para File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注意，电压文件大小不对！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemManage</name>
    <message>
        <source>自动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先确认已经关闭回收槽，确认进入自动模式?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认进入手动模式?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先移开喷头盖!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>压力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>压缩机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认启动自动清洗?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认墨水排除，加入清洗剂?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在排气,是否停止?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复出厂设置成功，请重新关机上电</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准触摸屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认开始校准程序？请小心进行校准！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换电阻屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换电容屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认切换屏幕!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认导出配置到U盘?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成功导出配置到U盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测不到U盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认从U盘导入配置?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从U盘成功导入配置，重启后生效!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配置文件/udisk/sysPara.bin不存在!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配置文件大小不对,导入失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认更新字库?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新字库成功,重启后生效!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没找到对应字库，更新失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认导出字库到U盘?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字库导出完成!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U盘不可识别!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码不正确！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认更新系统?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统更新成功,重启后生效!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件不存在!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认更新软件?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件更新成功,重启后生效!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到更新软件！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手动控制泵阀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮泵开 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>齿轮泵关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收槽开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收槽关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>泄压阀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘度泵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混合阀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主墨泵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墨水阀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>循环阀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收泵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新软件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新字库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出字库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕校正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排气</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出配置到U盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从U盘导入配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出厂设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动清洗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换屏幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统升级</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemSetting</name>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实际频率不能为%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否更新高压包电流数据?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷头盖未关,请先关喷头盖!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墨线开关未开,请先打开墨线开关!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收槽未全部打开!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动搜索耗时较长，期间请不要进行其他操作，是否确认自动搜索最佳晶振电压?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动搜索耗时较长，是否确认自动搜索当前频率2K范围内最佳晶振频率?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索的起始频率%1 HZ超出范围?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压设置完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High voltage %1   ---  value %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oscillator voltage %1   --- 最长高电平时钟 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最佳晶振电压完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oscillator Freq %1   --- 最长高电平时钟 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最佳晶振频率完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止清洗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始清洗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动清洗时间约为一分钟，然后自动停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>正在喷嘴逆清洗......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清洗完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>晶振电压(%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>压力:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压包容差:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘度:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收泵力度(%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷头温度:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘度校正(%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>晶振频率:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘度泵动作间隔(秒):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>频率修正:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回收槽开关时间:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷嘴直径:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隔膜位置:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机电流:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隔膜位置偏移:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墨水温度:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 信息编辑模式:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脉冲计数器:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>风扇开启温度:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新晶振</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点阵模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>场景模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置高压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷嘴逆清洗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>界面语言设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索最佳晶振频率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索最佳晶振电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextEditOption</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>间距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wenquanyi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粗体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文档已经改变，是否保存?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信息文件太大,无法打开: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否确认将文件内容追加到打开的文件?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名无效,请重新输入!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提醒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测到有图片 %1 来自U盘，是否拷贝图片到本地?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片 %1 拷贝失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以.txt保存将丢失所有格式，你是否愿意保存为.html格式?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二维码变量设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条形码变量设置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeSettingDialog</name>
    <message>
        <source>设置时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TriggerCtrl</name>
    <message>
        <source>延时(毫米):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>延时(毫秒):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触发延时(毫米)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重复间隔(毫米)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>封锁间隔(毫米)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触发延时(毫秒)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重复间隔(毫秒)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>封锁时间(毫秒)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷印比例(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字符宽度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示：参数不正确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脉冲数/毫米必须小于256</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>要求：触发长度小于喷印间隔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>封锁间隔(毫秒)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触发模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步器触发</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光电电平触发</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光电边沿触发</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>延时触发</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脉冲数/毫米</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷印间隔(毫米)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脉冲数修正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步喷印模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字符宽度:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>镜象交替类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电眼清零</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>镜像交替间隔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脉冲信号值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步器清零</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>间隔模式:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产生脉冲所需计数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脉冲输出使能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行末&lt;-&gt;行首</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行首&lt;-&gt;行首</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按字符宽度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按喷印比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>禁止电眼清零</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>允许电眼复位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>允许电眼立即复位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步器正反转打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步器只正转打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步器只反转打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无镜像打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动水平翻转 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动垂直翻转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中心对称旋转</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZkEdit</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑图案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图像扩张</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图像裁剪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大倍数:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片已经改变，是否保存?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片保存为...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片另存为...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgQrCode</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataMatrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正相打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反相打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信息前缀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>变量(初值)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数器(变量)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信息后缀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>变量增量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DM码尺寸:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 x 18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 x 32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 x 26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 x 36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 x 36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 x 48</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动插入时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条形码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入内容超出选择DM码尺寸大小，请选择更大的尺寸！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二维码内容无法编码，请减少内容！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zkWidget</name>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请新创建建图片</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
