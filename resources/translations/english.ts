<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DevOp</name>
    <message>
        <source>Kv23 send DAC Data.</source>
        <translation>Kv23 send DAC Data.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>DevOp构造函数的sysParam不能为空</source>
        <translation>DevOp constructor: sysParam must not be null</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>当前行数:%1  冗点数:%2,冗点数过多,请修改您的配置!!</source>
        <translation>Current rows: %1  Redundant dots: %2. Too many redundant dots, please change your settings!!</translation>
    </message>
    <message>
        <source>字高太小或是高压包数据未初始化，您当前错误将忽略所有高压错误</source>
        <translation>Character height too small or HV module data not initialised; all HV errors will now be ignored</translation>
    </message>
    <message>
        <source>字高超出范围</source>
        <translation>Character height out of range</translation>
    </message>
    <message>
        <source>在同步计米的情况下无打印串或显示区域为零</source>
        <translation>Encoder metering: no print string or display area is zero</translation>
    </message>
    <message>
        <source>在同步计米的情况下喷印同步脉冲数过多，请检查你的配置</source>
        <translation>Encoder metering: too many sync pulses per print, please check your settings</translation>
    </message>
    <message>
        <source>喷印字符串太短，请增加字符串长度或在打印设置中减少喷印长度</source>
        <translation>Print string too short. Lengthen the string or reduce the print length in Print Settings</translation>
    </message>
    <message>
        <source>喷印长度太短，请减少字符串长度或在打印设置中增加喷印长度</source>
        <translation>Print length too short. Shorten the string or increase the print length in Print Settings</translation>
    </message>
</context>
<context>
    <name>DialogAuthorization</name>
    <message>
        <source>输入密码</source>
        <translation>Enter Password</translation>
    </message>
    <message>
        <source>授权密码:</source>
        <translation>Auth. password:</translation>
    </message>
    <message>
        <source>正在校验…</source>
        <translation>Checking…</translation>
    </message>
</context>
<context>
    <name>DialogCycleprint</name>
    <message>
        <source>1循环范围:0-</source>
        <translation>Cycle 1 range: 0-</translation>
    </message>
    <message>
        <source>2循环范围:0-</source>
        <translation>Cycle 2 range: 0-</translation>
    </message>
    <message>
        <source>3循环范围:0-</source>
        <translation>Cycle 3 range: 0-</translation>
    </message>
    <message>
        <source>4循环范围:0-</source>
        <translation>Cycle 4 range: 0-</translation>
    </message>
    <message>
        <source>5循环范围:0-</source>
        <translation>Cycle 5 range: 0-</translation>
    </message>
    <message>
        <source>6循环范围:0-</source>
        <translation>Cycle 6 range: 0-</translation>
    </message>
    <message>
        <source>1循环次数:</source>
        <translation>Cycle 1 count:</translation>
    </message>
    <message>
        <source>2循环次数:</source>
        <translation>Cycle 2 count:</translation>
    </message>
    <message>
        <source>3循环次数:</source>
        <translation>Cycle 3 count:</translation>
    </message>
    <message>
        <source>4循环次数:</source>
        <translation>Cycle 4 count:</translation>
    </message>
    <message>
        <source>5循环次数:</source>
        <translation>Cycle 5 count:</translation>
    </message>
    <message>
        <source>6循环次数:</source>
        <translation>Cycle 6 count:</translation>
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
        <translation>Local files</translation>
    </message>
    <message>
        <source>U盘文件</source>
        <translation>USB files</translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation>Delete file</translation>
    </message>
    <message>
        <source>删除全部</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>从U盘导入</source>
        <translation>Import from USB</translation>
    </message>
    <message>
        <source>导出到U盘</source>
        <translation>Export to USB</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>文件操作</source>
        <translation>File Operations</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>U盘未插入或无法识别,请重新插拔设备!</source>
        <translation>USB stick not inserted or not recognised. Please unplug and re-insert it!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>是否确认将所有文件导出到U盘?</source>
        <translation>Export all files to the USB stick?</translation>
    </message>
    <message>
        <source>成功导出到U盘?</source>
        <translation>Exported to USB stick?</translation>
    </message>
    <message>
        <source>导出到U盘失败!</source>
        <translation>Export to USB stick failed!</translation>
    </message>
    <message>
        <source>是否确认从U盘导入所有文件?</source>
        <translation>Import all files from the USB stick?</translation>
    </message>
    <message>
        <source>成功从U盘导入?</source>
        <translation>Imported from USB stick?</translation>
    </message>
    <message>
        <source>从U盘导入失败!</source>
        <translation>Import from USB stick failed!</translation>
    </message>
    <message>
        <source>是否确认删除所有文件?</source>
        <translation>Delete all files?</translation>
    </message>
    <message>
        <source>是否确认删除当前文件?</source>
        <translation>Delete the current file?</translation>
    </message>
    <message>
        <source>U盘未插入或U盘根目录下的doc文件夹不存在!</source>
        <translation>USB stick not inserted or no &quot;doc&quot; folder in its root!</translation>
    </message>
</context>
<context>
    <name>DialogFontSize</name>
    <message>
        <source>选择字体大小</source>
        <translation>Select Font Size</translation>
    </message>
    <message>
        <source>5点(英)</source>
        <translation>5 dot (Latin)</translation>
    </message>
    <message>
        <source>7点(英)</source>
        <translation>7 dot (Latin)</translation>
    </message>
    <message>
        <source>9点(中/英)</source>
        <translation>9 dot (CN/Latin)</translation>
    </message>
    <message>
        <source>12点(中/英)</source>
        <translation>12 dot (CN/Latin)</translation>
    </message>
    <message>
        <source>16点(中/英)</source>
        <translation>16 dot (CN/Latin)</translation>
    </message>
    <message>
        <source>24点(中/英)</source>
        <translation>24 dot (CN/Latin)</translation>
    </message>
    <message>
        <source>32点</source>
        <translation>32 dot</translation>
    </message>
    <message>
        <source>7点(左横)</source>
        <translation>7 dot (side L)</translation>
    </message>
    <message>
        <source>7点(右横)</source>
        <translation>7 dot (side R)</translation>
    </message>
    <message>
        <source>9点(左横)</source>
        <translation>9 dot (side L)</translation>
    </message>
    <message>
        <source>9点(右横)</source>
        <translation>9 dot (side R)</translation>
    </message>
    <message>
        <source>7点(孟加拉)</source>
        <translation>7 dot (Bengali)</translation>
    </message>
    <message>
        <source>7点(rf7)</source>
        <translation>7 dot (rf7)</translation>
    </message>
    <message>
        <source>21点(rf21)</source>
        <translation>21 dot (rf21)</translation>
    </message>
    <message>
        <source>12点(新罗马)</source>
        <translation>12 dot (Times)</translation>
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
        <translation>Font IDs</translation>
    </message>
</context>
<context>
    <name>DialogInsertVari</name>
    <message>
        <source>变量插入</source>
        <translation>Insert Variable</translation>
    </message>
    <message>
        <source>变量类型</source>
        <translation>Variable type</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>周</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>Counter 1</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>Counter 2</translation>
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
        <translation>Random code 1</translation>
    </message>
    <message>
        <source>计数器3</source>
        <translation>Counter 3</translation>
    </message>
    <message>
        <source>第XXX天</source>
        <translation>Day XXX</translation>
    </message>
    <message>
        <source>隐藏变量</source>
        <translation>Hidden variable</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Expiry date</translation>
    </message>
    <message>
        <source>生产日期</source>
        <translation>Production date</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>数字个数</source>
        <translation>Digits</translation>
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
        <translation>Line and Character Spacing</translation>
    </message>
    <message>
        <source>行间距:</source>
        <translation>Line spacing:</translation>
    </message>
    <message>
        <source>0个像素</source>
        <translation>0 px</translation>
    </message>
    <message>
        <source>1个像素</source>
        <translation>1 px</translation>
    </message>
    <message>
        <source>2个像素</source>
        <translation>2 px</translation>
    </message>
    <message>
        <source>3个像素</source>
        <translation>3 px</translation>
    </message>
    <message>
        <source>4个像素</source>
        <translation>4 px</translation>
    </message>
    <message>
        <source>5个像素</source>
        <translation>5 px</translation>
    </message>
    <message>
        <source>6个像素</source>
        <translation>6 px</translation>
    </message>
    <message>
        <source>7个像素</source>
        <translation>7 px</translation>
    </message>
    <message>
        <source>字符间距:</source>
        <translation>Char. spacing:</translation>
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
        <translation>Local files</translation>
    </message>
    <message>
        <source>U盘文件</source>
        <translation>USB files</translation>
    </message>
    <message>
        <source>预览文件内容：</source>
        <translation>File preview:</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>请输入文件名：</source>
        <translation>Enter file name:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>文件名无效,请重新输入!</source>
        <translation>Invalid file name, please enter again!</translation>
    </message>
    <message>
        <source>U盘未插入或U盘根目录下的doc文件夹不存在!</source>
        <translation>USB stick not inserted or no &quot;doc&quot; folder in its root!</translation>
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
        <translation>Metres:</translation>
    </message>
    <message>
        <source>目前循环范围:</source>
        <translation>Cycle range:</translation>
    </message>
    <message>
        <source>起始:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>米</source>
        <translation>m</translation>
    </message>
    <message>
        <source>结束:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>剩余米数:</source>
        <translation>Metres left:</translation>
    </message>
    <message>
        <source>循环次数:</source>
        <translation>Cycles:</translation>
    </message>
    <message>
        <source>立即重新计米</source>
        <translation>Reset metres</translation>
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
        <translation>Bksp</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Sel. All</translation>
    </message>
</context>
<context>
    <name>DlgInputAddr</name>
    <message>
        <source>VPN地址设置</source>
        <translation>VPN address settings</translation>
    </message>
    <message>
        <source>超级节点地址:</source>
        <translation>Supernode address:</translation>
    </message>
    <message>
        <source>本机VPN地址:</source>
        <translation>Local VPN address:</translation>
    </message>
    <message>
        <source>不填则不变</source>
        <translation>Leave empty to keep</translation>
    </message>
    <message>
        <source>社区名:</source>
        <translation>Community:</translation>
    </message>
    <message>
        <source>密钥:</source>
        <translation>Key:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>VPN设置未能保存</source>
        <translation>VPN settings could not be saved</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>未安装VPN地址，VPN未启动</source>
        <translation>No VPN addresses are installed; the VPN was not started.</translation>
    </message>
</context>
<context>
    <name>DlgMutiLanguage</name>
    <message>
        <source>界面语言设置</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>English</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamese</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Persian</translation>
    </message>
    <message>
        <source>(注意: 选择切换显示语言, 重启后才能生效)</source>
        <translation>(Note: the new display language takes effect after a restart)</translation>
    </message>
</context>
<context>
    <name>DlgMyWarring</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DlgVarLength</name>
    <message>
        <source>变长喷印参数</source>
        <translation>Variable-length printing</translation>
    </message>
    <message>
        <source>头部长度(m)</source>
        <translation>Lead length (m)</translation>
    </message>
    <message>
        <source>调整长度(mm)</source>
        <translation>Adjust (mm)</translation>
    </message>
    <message>
        <source>尾部长度(m)</source>
        <translation>Tail length (m)</translation>
    </message>
    <message>
        <source>总长(m)</source>
        <translation>Total length (m)</translation>
    </message>
    <message>
        <source>可变长度允许</source>
        <translation>Variable length on</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FileLogger</name>
    <message>
        <source>The directory and all its contents have been removed</source>
        <translation>The directory and all its contents have been removed</translation>
    </message>
    <message>
        <source>Failed to remove the directory</source>
        <translation>Failed to remove the directory</translation>
    </message>
</context>
<context>
    <name>FileTranseceiver</name>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>软件更新成功,重启后生效!</source>
        <translation>Software updated, effective after restart!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>更新失败！</source>
        <translation>Update failed!</translation>
    </message>
    <message>
        <source>文件传输服务无法使用端口 %1</source>
        <translation>File transfer service cannot use port %1</translation>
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
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>新增图元</source>
        <translation>Add element</translation>
    </message>
    <message>
        <source>编辑图元</source>
        <translation>Edit element</translation>
    </message>
    <message>
        <source>删除图元</source>
        <translation>Delete element</translation>
    </message>
    <message>
        <source>插入图像</source>
        <translation>Insert Image</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>场景放大</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>场景缩小</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>插入图片</source>
        <translation>Insert Image</translation>
    </message>
    <message>
        <source>[ %1行 x %2列 ]</source>
        <translation>[ %1 rows x %2 cols ]</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[&lt;span style=&quot;color:red;font-size:12px;&quot;&gt; %1行 &lt;/span&gt;x %2列 ]&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[&lt;span style=&quot;color:red;font-size:12px;&quot;&gt; %1 rows &lt;/span&gt;x %2 cols ]&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>InkJetPrinter</name>
    <message>
        <source>Osmert喷码</source>
        <translation>Osmert Coder</translation>
    </message>
    <message>
        <source>喷印速度过快或间隔太短！无法喷印完全，自动暂停喷印!!!</source>
        <translation>Print speed too high or interval too short! Prints incomplete, printing paused automatically!!!</translation>
    </message>
    <message>
        <source>喷印速度过快或间隔太短！无法喷印完全!!!</source>
        <translation>Print speed too high or interval too short! Prints incomplete!!!</translation>
    </message>
    <message>
        <source>速度过快,信息喷印不全!!!</source>
        <translation>Speed too high, message printed incompletely!!!</translation>
    </message>
    <message>
        <source>速度过快,请检查是否漏喷!!!</source>
        <translation>Speed too high, check for missed prints!!!</translation>
    </message>
    <message>
        <source>速度过快,信息喷印不全!!</source>
        <translation>Speed too high, message printed incompletely!!</translation>
    </message>
    <message>
        <source>喷印速度过快！无法喷印完全，自动暂停喷印!!!</source>
        <translation>Print speed too high! Prints incomplete, printing paused automatically!!!</translation>
    </message>
    <message>
        <source>喷印速度过快！无法喷印完全!!!</source>
        <translation>Print speed too high! Prints incomplete!!!</translation>
    </message>
    <message>
        <source>压力波动超过设定的5个值.</source>
        <translation>Pressure fluctuated by more than 5 set values.</translation>
    </message>
    <message>
        <source>压力泄漏或压力传感器故障!</source>
        <translation>Pressure leak or pressure sensor fault!</translation>
    </message>
    <message>
        <source>停止打印，自动关闭高压.</source>
        <translation>Printing stopped, HV switched off automatically.</translation>
    </message>
    <message>
        <source>压力异常:上次压力值%1,当前压力值%2</source>
        <translation>Pressure abnormal: last value %1, current value %2</translation>
    </message>
    <message>
        <source>齿轮泵转速过高，请立即停机并联系供应商!</source>
        <translation>Gear pump speed too high, stop the machine at once and contact your supplier!</translation>
    </message>
    <message>
        <source>齿轮泵转速过高，请清理过滤器或者检查是否泄露!</source>
        <translation>Gear pump speed too high, clean the filter or check for leaks!</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!主墨泵故障</source>
        <translation>ERROR!!!!!!!!!!! Main ink pump fault</translation>
    </message>
    <message>
        <source>主墨泵故障!!!</source>
        <translation>Main ink pump fault!!!</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!压缩机故障</source>
        <translation>ERROR!!!!!!!!!!! Compressor fault</translation>
    </message>
    <message>
        <source>压缩机故障!!!</source>
        <translation>Compressor fault!!!</translation>
    </message>
    <message>
        <source>定时开机</source>
        <translation>Timed start</translation>
    </message>
    <message>
        <source>运行中压力泄漏，停齿轮泵!</source>
        <translation>Pressure leak while running, gear pump stopped!</translation>
    </message>
    <message>
        <source>与FPGA通信恢复正常</source>
        <translation>FPGA communication restored</translation>
    </message>
    <message>
        <source>缺少墨水,喷码机不能正常工作!</source>
        <translation>Ink low, the printer cannot work properly!</translation>
    </message>
    <message>
        <source>测试时间结束，准备关机</source>
        <translation>Test time over, preparing to shut down</translation>
    </message>
    <message>
        <source>定时开机循环完成，准备关机</source>
        <translation>Timed start cycle complete, preparing to shut down</translation>
    </message>
    <message>
        <source>准备关机</source>
        <translation>Preparing to shut down</translation>
    </message>
    <message>
        <source>与FPGA失去通信!!!</source>
        <translation>FPGA communication lost!!!</translation>
    </message>
    <message>
        <source>开始自检,请等待60秒...............</source>
        <translation>Self-test started, please wait 60 s...............</translation>
    </message>
    <message>
        <source>开始自检,请等待%1秒...............</source>
        <translation>Self-test started, please wait %1 s...............</translation>
    </message>
    <message>
        <source>自检完成!!!</source>
        <translation>Self-test complete!!!</translation>
    </message>
    <message>
        <source>回收槽到头</source>
        <translation>Gutter at end position</translation>
    </message>
    <message>
        <source>电机故障</source>
        <translation>Motor fault</translation>
    </message>
    <message>
        <source>电机故障!!!</source>
        <translation>Motor fault!!!</translation>
    </message>
    <message>
        <source>回收槽卡住或者回收槽开关时间设置错误</source>
        <translation>Gutter jammed or gutter open/close time set wrongly</translation>
    </message>
    <message>
        <source>压力过高,请检查管路是否堵塞,然后点击故障恢复按钮</source>
        <translation>Pressure too high. Check the lines for blockage, then press Fault Reset</translation>
    </message>
    <message>
        <source>pressureRate = %1</source>
        <translation>pressureRate = %1</translation>
    </message>
    <message>
        <source>高转速下压力提升缓慢,请检查管路是否堵塞或者压力传感器是否正常</source>
        <translation>Pressure rises slowly at high speed. Check the lines for blockage and the pressure sensor</translation>
    </message>
    <message>
        <source>转速过低,压力值过高,请检查压力传感器是否正常</source>
        <translation>Speed too low, pressure too high. Check the pressure sensor</translation>
    </message>
    <message>
        <source>转速过高,压力偏低,请检查管路是否堵塞</source>
        <translation>Speed too high, pressure low. Check the lines for blockage</translation>
    </message>
    <message>
        <source>转速过高,压力过高,请检查压力传感器是否正常</source>
        <translation>Speed too high, pressure too high. Check the pressure sensor</translation>
    </message>
    <message>
        <source>转速过高,请检查管路是否堵塞</source>
        <translation>Speed too high. Check the lines for blockage</translation>
    </message>
    <message>
        <source>     主窗口 </source>
        <translation>     Main </translation>
    </message>
    <message>
        <source>信息编辑</source>
        <translation>Message Edit</translation>
    </message>
    <message>
        <source>图案编辑</source>
        <translation>Logo Edit</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Print Settings</translation>
    </message>
    <message>
        <source>触发设置</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>System Settings</translation>
    </message>
    <message>
        <source>系统管理</source>
        <translation>System</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Other Info</translation>
    </message>
    <message>
        <source>日志信息</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>网络管理</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>TabWidget</source>
        <translation>TabWidget</translation>
    </message>
    <message>
        <source>添加溶剂:</source>
        <translation>Add solvent:</translation>
    </message>
    <message>
        <source>警告!!!!!!!!!!!粘度值偏低</source>
        <translation>WARNING!!!!!!!!!!! Viscosity low</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!粘度偏大故障</source>
        <translation>ERROR!!!!!!!!!!! Viscosity high fault</translation>
    </message>
    <message>
        <source>粘度检测异常,粘度值太大!!!</source>
        <translation>Viscosity measurement abnormal, viscosity too high!!!</translation>
    </message>
    <message>
        <source>混合阀打开2:</source>
        <translation>Mixing valve open 2:</translation>
    </message>
    <message>
        <source>警告:加热器长时间无法达到预期温度，故障或设置错误！</source>
        <translation>Warning: heater cannot reach the set temperature for a long time, fault or wrong setting!</translation>
    </message>
    <message>
        <source>加热器长时间无法达到预期温度，故障或设置错误！</source>
        <translation>Heater cannot reach the set temperature for a long time, fault or wrong setting!</translation>
    </message>
</context>
<context>
    <name>InputMethod</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>hanziDisplayLabels缺少初始化</source>
        <translation>hanziDisplayLabels not initialised</translation>
    </message>
    <message>
        <source>找不到输入法初始化文件</source>
        <translation>Input method initialisation file not found</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>myInputMethod is null</source>
        <translation>myInputMethod is null</translation>
    </message>
    <message>
        <source>小写</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>大写</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Sel. All</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Undo</translation>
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
        <translation>Prev</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>Bksp</translation>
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
        <translation>Up</translation>
    </message>
    <message>
        <source>特殊字</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>行首</source>
        <translation>Line start</translation>
    </message>
    <message>
        <source>行尾</source>
        <translation>Line end</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
</context>
<context>
    <name>InsertSpaceNumDialog</name>
    <message>
        <source>插入空格数</source>
        <translation>Insert Spaces</translation>
    </message>
    <message>
        <source>空格个数:</source>
        <translation>Number of spaces:</translation>
    </message>
</context>
<context>
    <name>LogInfo</name>
    <message>
        <source>当前状态</source>
        <translation>Current status</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>清空当前状态</source>
        <translation>Clear current status</translation>
    </message>
    <message>
        <source>历史状态</source>
        <translation>History</translation>
    </message>
    <message>
        <source>导出日志到U盘</source>
        <translation>Export log to USB</translation>
    </message>
    <message>
        <source>打开历史文件</source>
        <translation>Open history file</translation>
    </message>
    <message>
        <source>删除历史文件</source>
        <translation>Delete history files</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Version info</translation>
    </message>
    <message>
        <source>请先打开历史状态文件!</source>
        <translation>Open the history status file first!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Cannot open file</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>是否确认将当前日志全部清除?</source>
        <translation>Clear all current log entries?</translation>
    </message>
    <message>
        <source>目前历史文件数量为0个</source>
        <translation>There are no history files</translation>
    </message>
    <message>
        <source>选择历史记录文件</source>
        <translation>Select history file</translation>
    </message>
    <message>
        <source>是否确认将所有日志文件导出到U盘?</source>
        <translation>Export all log files to the USB stick?</translation>
    </message>
    <message>
        <source>U盘未插入或无法识别,请重新插拔设备!</source>
        <translation>USB stick not inserted or not recognised. Please unplug and re-insert it!</translation>
    </message>
    <message>
        <source>成功导出到U盘</source>
        <translation>Exported to USB stick</translation>
    </message>
    <message>
        <source>导出到U盘失败!</source>
        <translation>Export to USB stick failed!</translation>
    </message>
    <message>
        <source>是否确认将历史日志文件全部清除?</source>
        <translation>Clear all history log files?</translation>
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
        <translation>Edit</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR Code</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>获取数据</source>
        <translation>Get Data</translation>
    </message>
    <message>
        <source>交替打印文件名</source>
        <translation>Alternate file name</translation>
    </message>
    <message>
        <source>最大:[40行x 2048列] </source>
        <translation>Max:[40 rows x 2048 cols] </translation>
    </message>
    <message>
        <source>同步器速度</source>
        <translation>Encoder speed</translation>
    </message>
    <message>
        <source>当前时间</source>
        <translation>Current time</translation>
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
        <translation>Lid open</translation>
    </message>
    <message>
        <source>墨水缸满</source>
        <translation>Tank full</translation>
    </message>
    <message>
        <source>墨水液位</source>
        <translation>Ink level</translation>
    </message>
    <message>
        <source>溶剂液位</source>
        <translation>Solvent</translation>
    </message>
    <message>
        <source>回收故障</source>
        <translation>Gutter err</translation>
    </message>
    <message>
        <source>粘度故障</source>
        <translation>Visc. fault</translation>
    </message>
    <message>
        <source>相位故障</source>
        <translation>Phase err</translation>
    </message>
    <message>
        <source>高压故障</source>
        <translation>HV fault</translation>
    </message>
    <message>
        <source>故障恢复</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>立即重新计米</source>
        <translation>Reset metres</translation>
    </message>
    <message>
        <source>产品计数</source>
        <translation>Product count</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>产品总计数</source>
        <translation>Total count</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>Shut Down</translation>
    </message>
    <message>
        <source>2014-08-23</source>
        <translation>2014-08-23</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>隔膜位置</source>
        <translation>Diaphragm pos.</translation>
    </message>
    <message>
        <source>粘度</source>
        <translation>Viscosity</translation>
    </message>
    <message>
        <source>高压包</source>
        <translation>HV module</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>暂停打印
停止高压</source>
        <translation>Pause print
Stop HV</translation>
    </message>
    <message>
        <source>background-image:url(:/icon/pauseprint2.png)</source>
        <translation>background-image:url(:/icon/pauseprint2.png)</translation>
    </message>
    <message>
        <source>喷嘴逆清洗</source>
        <translation>Back-flush</translation>
    </message>
    <message>
        <source>紧急停机</source>
        <translation>Emergency Stop</translation>
    </message>
    <message>
        <source>background-color: rgb(0, 255, 0);</source>
        <translation>background-color: rgb(0, 255, 0);</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>[ %1行 x %2列 ]</source>
        <translation>[ %1 rows x %2 cols ]</translation>
    </message>
    <message>
        <source>条形码信息编辑</source>
        <translation>Barcode Message Edit</translation>
    </message>
    <message>
        <source>二维码信息编辑</source>
        <translation>QR Code Message Edit</translation>
    </message>
    <message>
        <source>是否初始化产品计数?</source>
        <translation>Reset the product count?</translation>
    </message>
    <message>
        <source>是否清除总产品计数?</source>
        <translation>Clear the total product count?</translation>
    </message>
    <message>
        <source>是否立即重新计米?</source>
        <translation>Restart metering now?</translation>
    </message>
    <message>
        <source>最多支持的列数目为:%1请减小信息长度.</source>
        <translation>Max. supported columns: %1. Please shorten the message.</translation>
    </message>
    <message>
        <source>机箱:</source>
        <translation>Cabinet:</translation>
    </message>
    <message>
        <source>继续打印
保持高压</source>
        <translation>Resume print
Keep HV</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>当前总列数 %1 ,支持的总列数为 %2,请减少打印串的长度</source>
        <translation>Current total columns %1, supported total %2. Please shorten the print string</translation>
    </message>
    <message>
        <source>打印耗时 %1ms ,触发间隔 :%2ms ,触发间隔至少应当大于打印耗时3ms</source>
        <translation>Print time %1ms, trigger interval: %2ms. The trigger interval must exceed the print time by at least 3ms</translation>
    </message>
    <message>
        <source>喷头盖未关,请先关喷头盖!</source>
        <translation>Print head cover open, close it first!</translation>
    </message>
    <message>
        <source>墨线未开，请先开墨线开关!</source>
        <translation>Jet is off, switch the jet on first!</translation>
    </message>
    <message>
        <source>正在加高压...</source>
        <translation>Raising HV...</translation>
    </message>
    <message>
        <source>开始打印1</source>
        <translation>Start print 1</translation>
    </message>
    <message>
        <source>打印参数无法装入，未开始打印</source>
        <translation>Print parameters could not be loaded, printing not started</translation>
    </message>
    <message>
        <source>打印参数无法装入FPGA，无法开始打印!<byte value="xd"/>
请检查打印设置(同步器、打印长度)后再试.</source>
        <translation>Print parameters could not be loaded into the FPGA, cannot start printing!<byte value="xd"/>
Check the print settings (encoder, print length) and try again.</translation>
    </message>
    <message>
        <source>开始打印</source>
        <translation>Start Print</translation>
    </message>
    <message>
        <source>暂停打印</source>
        <translation>Pause Print</translation>
    </message>
    <message>
        <source>继续打印</source>
        <translation>Resume Print</translation>
    </message>
    <message>
        <source>停止打印</source>
        <translation>Stop Print</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>随机码文本将展出到U盘，请插入U盘</source>
        <translation>Random code text will be exported to USB, please insert a USB stick</translation>
    </message>
    <message>
        <source>正在导出随机码文件到U盘......</source>
        <translation>Exporting random code file to USB stick......</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Cannot open file</translation>
    </message>
    <message>
        <source>打开文件:</source>
        <translation>Open file:</translation>
    </message>
    <message>
        <source>回收槽之前发生阻塞或回收槽时间设置错误，是否强制将当前位置设为到顶位置?</source>
        <translation>The gutter was blocked before or its time is set wrongly. Force the current position as the top position?</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>正在关闭回收槽...</source>
        <translation>Closing gutter...</translation>
    </message>
    <message>
        <source>停止关闭</source>
        <translation>Stop Closing</translation>
    </message>
    <message>
        <source>警告!回收槽开关时间未设置!</source>
        <translation>Warning! Gutter open/close time not set!</translation>
    </message>
    <message>
        <source>正在打开回收槽...</source>
        <translation>Opening gutter...</translation>
    </message>
    <message>
        <source>停止打开</source>
        <translation>Stop Opening</translation>
    </message>
    <message>
        <source>正在排气 ...............</source>
        <translation>Bleeding air ...............</translation>
    </message>
    <message>
        <source>警告:‘-’和空格的宽度不一样</source>
        <translation>Warning: &apos;-&apos; and space have different widths</translation>
    </message>
    <message>
        <source>回收槽开关检测完成!</source>
        <translation>Gutter open/close check complete!</translation>
    </message>
    <message>
        <source>远程二维码生成失败</source>
        <translation>Remote QR code generation failed</translation>
    </message>
    <message>
        <source>获取DM码内容为空!</source>
        <translation>DM code content received is empty!</translation>
    </message>
    <message>
        <source>点阵图模式不能使用远程内容</source>
        <translation>Remote content cannot be used in dot-matrix mode</translation>
    </message>
    <message>
        <source>获取DM码内容:</source>
        <translation>DM code content received:</translation>
    </message>
    <message>
        <source>receiveContent</source>
        <translation>receiveContent</translation>
    </message>
    <message>
        <source>DM码生成失败</source>
        <translation>DM code generation failed</translation>
    </message>
    <message>
        <source>获取DM码内容跟上次相同</source>
        <translation>DM code content same as last time</translation>
    </message>
    <message>
        <source>场景文件名不以@开头,不能使用远程内容</source>
        <translation>Scene file name does not start with @, remote content cannot be used</translation>
    </message>
    <message>
        <source>变量数大于8个，某些变量将不起作用!!!</source>
        <translation>More than 8 variables, some variables will not work!!!</translation>
    </message>
    <message>
        <source>请减少信息中的变量(或计数器)数量.</source>
        <translation>Please reduce the number of variables (or counters) in the message.</translation>
    </message>
    <message>
        <source>回收槽未关，是否关闭回收槽后关机!</source>
        <translation>Gutter not closed. Close the gutter and then shut down?</translation>
    </message>
    <message>
        <source>是否确认关机?</source>
        <translation>Shut down?</translation>
    </message>
    <message>
        <source>准备关机......</source>
        <translation>Preparing to shut down......</translation>
    </message>
    <message>
        <source>正在准备关机,请等待%1秒...............</source>
        <translation>Preparing to shut down, please wait %1 s...............</translation>
    </message>
    <message>
        <source>正在喷印...............</source>
        <translation>Printing...............</translation>
    </message>
    <message>
        <source>暂停喷印...............</source>
        <translation>Printing paused...............</translation>
    </message>
    <message>
        <source>回收槽未到底!!!!!!</source>
        <translation>Gutter not at bottom!!!!!!</translation>
    </message>
    <message>
        <source>高压故障，暂停打印.</source>
        <translation>HV fault, printing paused.</translation>
    </message>
    <message>
        <source>高压故障：两高压偏转板间的电压检测异常</source>
        <translation>HV fault: abnormal voltage detected between the two HV deflector plates</translation>
    </message>
    <message>
        <source>1.高压偏转板和高压底座潮湿、脏污，请清洗并吹干高压板和高压底座;</source>
        <translation>1. HV deflector plates or HV base wet or dirty: clean and blow-dry the plates and the base;</translation>
    </message>
    <message>
        <source>2.机器更换主板或者高压包，请进入“系统设置”点击“重置高压”，字高设置为90时，重置高压报警值应在480—550之间;</source>
        <translation>2. Main board or HV module replaced: go to &quot;System Settings&quot; and press &quot;Reset HV&quot;; with character height 90 the Reset HV alarm value should be 480–550;</translation>
    </message>
    <message>
        <source>3.高压线路漏电，请更换高压线路;</source>
        <translation>3. HV cable leaking: replace the HV cable;</translation>
    </message>
    <message>
        <source>4.高压底座漏电，请更换高压底座。</source>
        <translation>4. HV base leaking: replace the HV base.</translation>
    </message>
    <message>
        <source>墨水缸满报警</source>
        <translation>Ink tank full alarm</translation>
    </message>
    <message>
        <source>墨水过多：墨水溢出</source>
        <translation>Too much ink: ink overflow</translation>
    </message>
    <message>
        <source>1. 请停止添加墨水;</source>
        <translation>1. Stop adding ink;</translation>
    </message>
    <message>
        <source>2. 请排出多余墨水。</source>
        <translation>2. Drain the excess ink.</translation>
    </message>
    <message>
        <source>墨水液位报警</source>
        <translation>Ink level alarm</translation>
    </message>
    <message>
        <source>墨水液位：墨水即将耗尽</source>
        <translation>Ink level: ink almost empty</translation>
    </message>
    <message>
        <source>1. 墨水耗尽，3小时后将自动关机，请及时添加墨水。</source>
        <translation>1. Ink empty: the printer shuts down automatically in 3 hours, add ink now.</translation>
    </message>
    <message>
        <source>回收故障，关闭回收槽，关墨线</source>
        <translation>Gutter fault: gutter closed, jet off</translation>
    </message>
    <message>
        <source>回收故障：未检测到有墨水回收</source>
        <translation>Gutter fault: no ink returning to the gutter</translation>
    </message>
    <message>
        <source>1. 墨水未射入回收管，请修正墨线方向;</source>
        <translation>1. Jet does not enter the gutter tube: correct the jet direction;</translation>
    </message>
    <message>
        <source>2. 墨水粘度太低，请更换新墨水;</source>
        <translation>2. Ink viscosity too low: replace with new ink;</translation>
    </message>
    <message>
        <source>3. 回收管堵塞，请清通或者更换回收管;</source>
        <translation>3. Gutter tube blocked: clear or replace the gutter tube;</translation>
    </message>
    <message>
        <source>4. 回收泵故障，请清洗或者更换回收泵;</source>
        <translation>4. Gutter pump fault: clean or replace the gutter pump;</translation>
    </message>
    <message>
        <source>5. 确认各参数及设备无异常后请进入“打印设置”取消“回收故障处理”的勾选，退回主窗口界面点击“故障恢复”按钮.</source>
        <translation>5. When all parameters and parts are OK, go to &quot;Print Settings&quot;, untick &quot;Gutter fault handling&quot;, return to the main screen and press &quot;Fault Reset&quot;.</translation>
    </message>
    <message>
        <source>溶剂液位报警</source>
        <translation>Solvent level alarm</translation>
    </message>
    <message>
        <source>溶剂液位：溶剂即将耗尽</source>
        <translation>Solvent level: solvent almost empty</translation>
    </message>
    <message>
        <source>1. 溶剂耗尽，3小时后将自动关机，请及时添加溶剂。</source>
        <translation>1. Solvent empty: the printer shuts down automatically in 3 hours, add solvent now.</translation>
    </message>
    <message>
        <source>粘度故障:墨水粘度无法自动调整</source>
        <translation>Viscosity fault: ink viscosity cannot be adjusted automatically</translation>
    </message>
    <message>
        <source>1. 混合阀失灵，请冲洗或者更换混合阀;</source>
        <translation>1. Mixing valve faulty: flush or replace the mixing valve;</translation>
    </message>
    <message>
        <source>2. 墨水罐内的墨水异常，请更换新墨水;</source>
        <translation>2. Ink in the ink tank abnormal: replace with new ink;</translation>
    </message>
    <message>
        <source>粘度计异常:</source>
        <translation>Viscometer abnormal:</translation>
    </message>
    <message>
        <source>1. 泵前过滤网堵塞，请更换泵前滤网;</source>
        <translation>1. Pump inlet filter blocked: replace the pump inlet filter;</translation>
    </message>
    <message>
        <source>2. 粘度泵异常，请清洗或更换粘度泵;</source>
        <translation>2. Viscosity pump abnormal: clean or replace the viscosity pump;</translation>
    </message>
    <message>
        <source>3. 粘度传感器异常，请检查传感器线路或者更换传感器.</source>
        <translation>3. Viscosity sensor abnormal: check the sensor wiring or replace the sensor.</translation>
    </message>
    <message>
        <source>粘度故障报警</source>
        <translation>Viscosity fault alarm</translation>
    </message>
    <message>
        <source>相位故障报警</source>
        <translation>Phase fault alarm</translation>
    </message>
    <message>
        <source>相位故障：相位信号检测异常</source>
        <translation>Phase fault: phase signal abnormal</translation>
    </message>
    <message>
        <source>1. 墨水分裂不正常，请调整墨水分裂;</source>
        <translation>1. Breakoff abnormal: adjust the breakoff;</translation>
    </message>
    <message>
        <source>2. 充电槽或者相检头脏污，请清洗充电槽和相检头;</source>
        <translation>2. Charge electrode or phase sensor dirty: clean the charge electrode and phase sensor;</translation>
    </message>
    <message>
        <source>3. 放大板功能性异常，请更换放大板;</source>
        <translation>3. Amplifier board faulty: replace the amplifier board;</translation>
    </message>
    <message>
        <source>4. 相检头和墨线的距离过远，请检测喷头活动机构，调整相检头和墨线间的距离;</source>
        <translation>4. Phase sensor too far from the jet: check the print head mechanism and adjust the distance between phase sensor and jet;</translation>
    </message>
    <message>
        <source>5. 地线未接或者外界干扰，请连接地线或者隔离外界干扰;</source>
        <translation>5. Ground wire not connected or external interference: connect the ground wire or shield the interference;</translation>
    </message>
    <message>
        <source>6. 墨水质量异常，请更换新墨水。</source>
        <translation>6. Ink quality abnormal: replace with new ink.</translation>
    </message>
    <message>
        <source>喷头盖开, 喷印无法正常进行!!!</source>
        <translation>Print head cover open, printing not possible!!!</translation>
    </message>
    <message>
        <source>高压故障，暂停打印</source>
        <translation>HV fault, printing paused</translation>
    </message>
    <message>
        <source>高压故障，关回收槽</source>
        <translation>HV fault, gutter closed</translation>
    </message>
    <message>
        <source>高压故障，关回收槽和墨线</source>
        <translation>HV fault, gutter closed and jet off</translation>
    </message>
    <message>
        <source>回收异常,墨线可能偏离.(%1)</source>
        <translation>Gutter abnormal, jet may be off target.(%1)</translation>
    </message>
    <message>
        <source>回收故障.</source>
        <translation>Gutter fault.</translation>
    </message>
    <message>
        <source>%1.%2[%3.%4]米/分</source>
        <translation>%1.%2[%3.%4]m/min</translation>
    </message>
    <message>
        <source>齿轮泵转速</source>
        <translation>Gear pump speed</translation>
    </message>
    <message>
        <source>交替打印</source>
        <translation>Alt. print</translation>
    </message>
    <message>
        <source>电眼交替</source>
        <translation>Photocell alt.</translation>
    </message>
    <message>
        <source>列延时:%1点</source>
        <translation>Col. delay:%1 dots</translation>
    </message>
    <message>
        <source>相位故障:飞行时间错误!</source>
        <translation>Phase fault: time of flight error!</translation>
    </message>
    <message>
        <source>相位故障:相位检测错误!</source>
        <translation>Phase fault: phase detection error!</translation>
    </message>
    <message>
        <source>相位故障，准备关机</source>
        <translation>Phase fault, preparing to shut down</translation>
    </message>
    <message>
        <source>相位故障，屏蔽DAC输出</source>
        <translation>Phase fault, DAC output blocked</translation>
    </message>
    <message>
        <source>相位故障，屏蔽充电</source>
        <translation>Phase fault, charging blocked</translation>
    </message>
    <message>
        <source>相位故障，暂停打印</source>
        <translation>Phase fault, printing paused</translation>
    </message>
</context>
<context>
    <name>MyFileDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>手动设定</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>IP设置错误!</source>
        <translation>IP setting error!</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Applied</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>Authenticating</source>
        <translation>Authenticating</translation>
    </message>
    <message>
        <source>Associating</source>
        <translation>Associating</translation>
    </message>
    <message>
        <source>Associated</source>
        <translation>Associated</translation>
    </message>
    <message>
        <source>4-Way Handshake</source>
        <translation>4-Way Handshake</translation>
    </message>
    <message>
        <source>Group Handshake</source>
        <translation>Group Handshake</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Could not get status from wpa_supplicant</source>
        <translation>Could not get status from wpa_supplicant</translation>
    </message>
    <message>
        <source>Select any network</source>
        <translation>Select any network</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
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
        <translation>None</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA Pre-Shared Key Error</source>
        <translation>WPA Pre-Shared Key Error</translation>
    </message>
    <message>
        <source>WPA-PSK requires a passphrase of 8 to 63 characters
or 64 hex digit PSK</source>
        <translation>WPA-PSK requires a passphrase of 8 to 63 characters
or 64 hex digit PSK</translation>
    </message>
    <message>
        <source>wpa_gui</source>
        <translation>wpa_gui</translation>
    </message>
    <message>
        <source>Key and password may not hold quotation marks or control characters.</source>
        <translation>Key and password may not hold quotation marks or control characters.</translation>
    </message>
    <message>
        <source>Choose a network of 1 to 32 bytes from the scan.</source>
        <translation>Choose a network of 1 to 32 bytes from the scan.</translation>
    </message>
    <message>
        <source>Failed to add network to wpa_supplicant
configuration.</source>
        <translation>Failed to add network to wpa_supplicant
configuration.</translation>
    </message>
    <message>
        <source>Failed to enable network in wpa_supplicant
configuration.</source>
        <translation>Failed to enable network in wpa_supplicant
configuration.</translation>
    </message>
    <message>
        <source>Choose a configured network to remove.</source>
        <translation>Choose a configured network to remove.</translation>
    </message>
    <message>
        <source>This will permanently remove the network
from the configuration. Do you really want
to remove this network?</source>
        <translation>This will permanently remove the network
from the configuration. Do you really want
to remove this network?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Failed to remove network from wpa_supplicant
configuration.</source>
        <translation>Failed to remove network from wpa_supplicant
configuration.</translation>
    </message>
    <message>
        <source>是否去获取数据!</source>
        <translation>Fetch data?</translation>
    </message>
    <message>
        <source>获取数据中...</source>
        <translation>Fetching data...</translation>
    </message>
    <message>
        <source>上报数据中...</source>
        <translation>Uploading data...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>有线LAN</source>
        <translation>Wired LAN</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Mask:</translation>
    </message>
    <message>
        <source>GW:</source>
        <translation>GW:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>设备码:</source>
        <translation>Device code:</translation>
    </message>
    <message>
        <source>服务IP:</source>
        <translation>Server IP:</translation>
    </message>
    <message>
        <source>服务端口:</source>
        <translation>Server port:</translation>
    </message>
    <message>
        <source>应用配置</source>
        <translation>Apply Config</translation>
    </message>
    <message>
        <source>获取数据</source>
        <translation>Get Data</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>去掉数字码</source>
        <translation>No digit code</translation>
    </message>
    <message>
        <source>去掉QR码</source>
        <translation>No QR code</translation>
    </message>
    <message>
        <source>主获取数据按钮</source>
        <translation>Main Get Data btn</translation>
    </message>
    <message>
        <source>WiFi:</source>
        <translation>WiFi:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Network:</source>
        <translation>Network:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>ScanSSID</source>
        <translation>ScanSSID</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>auth:</source>
        <translation>auth:</translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Encryption:</translation>
    </message>
    <message>
        <source>PSK:</source>
        <translation>PSK:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>AddNetwork</source>
        <translation>AddNetwork</translation>
    </message>
    <message>
        <source>Plaintext (open / no authentication)</source>
        <translation>Plaintext (open / no authentication)</translation>
    </message>
    <message>
        <source>Static WEP (no authentication)</source>
        <translation>Static WEP (no authentication)</translation>
    </message>
    <message>
        <source>Static WEP (Shared Key authentication)</source>
        <translation>Static WEP (Shared Key authentication)</translation>
    </message>
    <message>
        <source>IEEE 802.1X</source>
        <translation>IEEE 802.1X</translation>
    </message>
    <message>
        <source>WPA-Personal (PSK)</source>
        <translation>WPA-Personal (PSK)</translation>
    </message>
    <message>
        <source>WPA-Enterprise (EAP)</source>
        <translation>WPA-Enterprise (EAP)</translation>
    </message>
    <message>
        <source>WPA2-Personal (PSK)</source>
        <translation>WPA2-Personal (PSK)</translation>
    </message>
    <message>
        <source>WPA2-Enterprise (EAP)</source>
        <translation>WPA2-Enterprise (EAP)</translation>
    </message>
    <message>
        <source>未上报的已用码已达%1条，上报完成前不能获取新数据</source>
        <translation>%1 used-code reports not yet sent: no new data until they are reported</translation>
    </message>
</context>
<context>
    <name>OtherInfo</name>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Applied</translation>
    </message>
    <message>
        <source>点</source>
        <translation>px</translation>
    </message>
    <message>
        <source>解锁相位</source>
        <translation>Unlock Phase</translation>
    </message>
    <message>
        <source>锁定相位</source>
        <translation>Lock Phase</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>频闪灯周期:</source>
        <translation>Strobe period:</translation>
    </message>
    <message>
        <source>相位偏移:</source>
        <translation>Phase offset:</translation>
    </message>
    <message>
        <source>相位位置：</source>
        <translation>Phase pos.:</translation>
    </message>
    <message>
        <source>相位检测电压:</source>
        <translation>Phase volt.:</translation>
    </message>
    <message>
        <source>相检:</source>
        <translation>Phase chk:</translation>
    </message>
    <message>
        <source>飞行时间：</source>
        <translation>TOF:</translation>
    </message>
    <message>
        <source>检测墨点数量:</source>
        <translation>Drops checked:</translation>
    </message>
    <message>
        <source>检测延时:</source>
        <translation>Detect delay:</translation>
    </message>
    <message>
        <source>充电占空比100％</source>
        <translation>Charge duty 100%</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>PicEdit</name>
    <message>
        <source>插入模式</source>
        <translation>Insert mode</translation>
    </message>
    <message>
        <source>修改模式</source>
        <translation>Edit mode</translation>
    </message>
    <message>
        <source>编辑现有的多字体文件<byte value="xd"/>
请使用修改模式!!!</source>
        <translation>To edit an existing multi-font file<byte value="xd"/>
please use Edit mode!!!</translation>
    </message>
    <message>
        <source>放大倍数:%1</source>
        <translation>Zoom: %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>点阵信息不能插入这种变量！</source>
        <translation>This variable cannot be inserted in a dot-matrix message!</translation>
    </message>
    <message>
        <source>本条信息的变量超过规定数量！</source>
        <translation>This message has more variables than allowed!</translation>
    </message>
    <message>
        <source>图片已经改变，是否保存?</source>
        <translation>Image has changed. Save it?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>文件名:)</source>
        <translation>File name:)</translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>字库保存失败: %1</source>
        <translation>Failed to save font: %1</translation>
    </message>
    <message>
        <source>返回信息编辑</source>
        <translation>Back to Message Edit</translation>
    </message>
    <message>
        <source>文件保存为...</source>
        <translation>Save file as...</translation>
    </message>
    <message>
        <source>文件另存为...</source>
        <translation>Save file as...</translation>
    </message>
    <message>
        <source>是否立即喷印当前的文件?</source>
        <translation>Print the current file now?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>字库保存</source>
        <translation>Save Font</translation>
    </message>
    <message>
        <source>请选择字体,打开键盘并输入要编辑的字符</source>
        <translation>Select a font, open the keyboard and enter the character to edit</translation>
    </message>
    <message>
        <source>字库编辑</source>
        <translation>Font Editor</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘,点击空白处关闭</source>
        <translation>Tap the grid to open the keyboard, tap a blank area to close it</translation>
    </message>
    <message>
        <source>按回车键(Enter)可增加新行. 选择字体，光栅会自动调整</source>
        <translation>Press Enter to add a new line. The grid adjusts to the selected font</translation>
    </message>
    <message>
        <source>选择［字体］可改变光标大小.</source>
        <translation>Select [Font] to change the cursor size.</translation>
    </message>
    <message>
        <source>选择［绘图］方式，可以绘制任意图形</source>
        <translation>Select [Draw] to draw any shape</translation>
    </message>
    <message>
        <source>光标不匹配时，不能输入或删除.</source>
        <translation>No input or delete when the cursor does not match.</translation>
    </message>
    <message>
        <source>点击空白处可关闭键盘.</source>
        <translation>Tap a blank area to close the keyboard.</translation>
    </message>
    <message>
        <source>通过［字库编辑］功能，用户可以自定义新字符</source>
        <translation>With [Font Editor] you can create your own characters</translation>
    </message>
    <message>
        <source>选择［文本模式］可切换到主界面编辑方式.</source>
        <translation>Select [Text mode] to switch to main-screen editing.</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘,点击空白处关闭键盘</source>
        <translation>Tap the grid to open the keyboard, tap a blank area to close it</translation>
    </message>
    <message>
        <source>使用［字库编辑］功能，用户可自己修改字形</source>
        <translation>With [Font Editor] you can modify character shapes yourself</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>开启软键盘</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation>Add var</translation>
    </message>
    <message>
        <source>保存/打印</source>
        <translation>Save/Print</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>5点阵</source>
        <translation>5-dot</translation>
    </message>
    <message>
        <source>7点阵</source>
        <translation>7-dot</translation>
    </message>
    <message>
        <source>9点阵</source>
        <translation>9-dot</translation>
    </message>
    <message>
        <source>12点阵宋体</source>
        <translation>12-dot Song</translation>
    </message>
    <message>
        <source>16点阵宋体</source>
        <translation>16-dot Song</translation>
    </message>
    <message>
        <source>16点阵黑体</source>
        <translation>16-dot Hei</translation>
    </message>
    <message>
        <source>24点阵宋体</source>
        <translation>24-dot Song</translation>
    </message>
    <message>
        <source>24点阵黑体</source>
        <translation>24-dot Hei</translation>
    </message>
    <message>
        <source>列高</source>
        <translation>Col. height</translation>
    </message>
    <message>
        <source>无加粗</source>
        <translation>No bold</translation>
    </message>
    <message>
        <source>加粗1倍</source>
        <translation>Bold x1</translation>
    </message>
    <message>
        <source>加粗2倍</source>
        <translation>Bold x2</translation>
    </message>
    <message>
        <source>光栅［X:Y］</source>
        <translation>Grid [X:Y]</translation>
    </message>
    <message>
        <source>放大比例</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source> 插入模式</source>
        <translation> Insert mode</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>CURR[X,Y]</source>
        <translation>CURR[X,Y]</translation>
    </message>
    <message>
        <source>新建信息</source>
        <translation>New Msg</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>字符间距</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>插入/修改</source>
        <translation>Insert/Edit</translation>
    </message>
    <message>
        <source>删除字符</source>
        <translation>Del. char</translation>
    </message>
    <message>
        <source>插入图片</source>
        <translation>Add image</translation>
    </message>
    <message>
        <source>保存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>显示控制符</source>
        <translation>Show ctrl chars</translation>
    </message>
    <message>
        <source>行首</source>
        <translation>Line start</translation>
    </message>
    <message>
        <source>行尾</source>
        <translation>Line end</translation>
    </message>
    <message>
        <source>字符光标</source>
        <translation>Char cursor</translation>
    </message>
    <message>
        <source>像素光标</source>
        <translation>Pixel cursor</translation>
    </message>
    <message>
        <source>编辑现有的多字体</source>
        <translation>Edit multi-font</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘，点击空白处关闭 </source>
        <translation>Tap the grid to open the keyboard, tap a blank area to close it </translation>
    </message>
</context>
<context>
    <name>PicWidget</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>最大支持宽度:%1 高度:%2  当前请求:%3 x %4</source>
        <translation>Max. width: %1 height: %2  Requested: %3 x %4</translation>
    </message>
    <message>
        <source>编辑字符:%1</source>
        <translation>Edit char: %1</translation>
    </message>
    <message>
        <source>[%1行,%2列]</source>
        <translation>[%1 rows,%2 cols]</translation>
    </message>
    <message>
        <source>光标[%1,%2]</source>
        <translation>Cursor[%1,%2]</translation>
    </message>
    <message>
        <source>请新创建图片</source>
        <translation>Please create a new image</translation>
    </message>
    <message>
        <source>文件:%1 无法打开</source>
        <translation>File: %1 cannot be opened</translation>
    </message>
    <message>
        <source>请新创建建图片</source>
        <translation>Please create a new image</translation>
    </message>
    <message>
        <source>请输入要编辑的字符</source>
        <translation>Enter the character to edit</translation>
    </message>
    <message>
        <source>信息中的变量数超过了最大值（8）！请减小变量数.</source>
        <translation>Too many variables in the message (max. 8)! Please remove some.</translation>
    </message>
</context>
<context>
    <name>PrintNet</name>
    <message>
        <source>远程主机拒绝连接</source>
        <translation>Connection refused by remote host</translation>
    </message>
    <message>
        <source>远程主机关闭连接</source>
        <translation>Remote host closed the connection</translation>
    </message>
    <message>
        <source>远程主机未找到</source>
        <translation>Remote host not found</translation>
    </message>
    <message>
        <source>连接到远程主机超时</source>
        <translation>Connection to remote host timed out</translation>
    </message>
    <message>
        <source>远程主机拒绝访问</source>
        <translation>Access denied by remote host</translation>
    </message>
    <message>
        <source>内容未找到</source>
        <translation>Content not found</translation>
    </message>
    <message>
        <source>通信失败</source>
        <translation>Communication failed</translation>
    </message>
    <message>
        <source>JSON获取成功!</source>
        <translation>JSON received!</translation>
    </message>
</context>
<context>
    <name>PrintSetting</name>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>喷印间隔太小,无法正常打印!!!</source>
        <translation>Print interval too small, cannot print properly!!!</translation>
    </message>
    <message>
        <source>字体宽度为0!!!</source>
        <translation>Font width is 0!!!</translation>
    </message>
    <message>
        <source>原字体宽度(%1mm)已不适用于新设置的喷印间隔，已自动调整到最大允许值(%2mm)!</source>
        <translation>The old font width (%1mm) no longer suits the new print interval; set automatically to the max. allowed (%2mm)!</translation>
    </message>
    <message>
        <source>字体宽度太小,打印字体将会被严重压缩!
建议最小字体宽度为:%1
建议最小喷印间隔为:%2</source>
        <translation>Font width too small, the print will be heavily compressed!
Recommended min. font width: %1
Recommended min. print interval: %2</translation>
    </message>
    <message>
        <source>分段计米</source>
        <translation>Segment meter</translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation>Enter Password</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>密码错误次数过多，请30秒后再试</source>
        <translation>Too many wrong passwords, try again in 30 seconds</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source> 不存在</source>
        <translation> does not exist</translation>
    </message>
    <message>
        <source>米标显示</source>
        <translation>Meter mark</translation>
    </message>
    <message>
        <source>跳米设置</source>
        <translation>Meter skip</translation>
    </message>
    <message>
        <source>取消授权</source>
        <translation>Revoke Auth.</translation>
    </message>
    <message>
        <source>打印电压缩放</source>
        <translation>Print volt. scaling</translation>
    </message>
    <message>
        <source>计数器3设置</source>
        <translation>Counter 3 Settings</translation>
    </message>
    <message>
        <source>计数器1设置</source>
        <translation>Counter 1 Settings</translation>
    </message>
    <message>
        <source>计数器2设置</source>
        <translation>Counter 2 Settings</translation>
    </message>
    <message>
        <source>计数器设置</source>
        <translation>Counter Settings</translation>
    </message>
    <message>
        <source>超高速</source>
        <translation>Ultra-high</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>High</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Applied</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>是否确认使用推荐设置?</source>
        <translation>Use the recommended settings?</translation>
    </message>
    <message>
        <source>字体宽度不能为0</source>
        <translation>Font width cannot be 0</translation>
    </message>
    <message>
        <source>解锁脉冲计数</source>
        <translation>Unlock Pulse Count</translation>
    </message>
    <message>
        <source>锁定脉冲计数</source>
        <translation>Lock Pulse Count</translation>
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
        <translation>Setting group %1 is being printed, cannot delete</translation>
    </message>
    <message>
        <source>是否确认删除第%1组设置?</source>
        <translation>Delete setting group %1?</translation>
    </message>
    <message>
        <source>是否确认删除全部设置?</source>
        <translation>Delete all settings?</translation>
    </message>
    <message>
        <source>是否确认清零计数器1的循环值已经打印次数?</source>
        <translation>Clear the printed cycle count of counter 1?</translation>
    </message>
    <message>
        <source>是否确认清零计数器2的循环值已经打印次数?</source>
        <translation>Clear the printed cycle count of counter 2?</translation>
    </message>
    <message>
        <source>打印模式:</source>
        <translation>Print mode:</translation>
    </message>
    <message>
        <source>字体宽度:</source>
        <translation>Font width:</translation>
    </message>
    <message>
        <source>字体加粗:</source>
        <translation>Font bold:</translation>
    </message>
    <message>
        <source>首行电压(%): </source>
        <translation>1st line volt. (%): </translation>
    </message>
    <message>
        <source>行末电压(%): </source>
        <translation>Line-end volt. (%): </translation>
    </message>
    <message>
        <source>字高设置(%): </source>
        <translation>Char. height (%): </translation>
    </message>
    <message>
        <source>回收故障处理</source>
        <translation>Gutter fault handling</translation>
    </message>
    <message>
        <source>超速暂停打印</source>
        <translation>Pause on overspeed</translation>
    </message>
    <message>
        <source>故障停止走米</source>
        <translation>Stop meter on fault</translation>
    </message>
    <message>
        <source>信息上下颠倒</source>
        <translation>Flip vertical</translation>
    </message>
    <message>
        <source>相位故障关机</source>
        <translation>Phase fault shutdown</translation>
    </message>
    <message>
        <source>相位故障不打印</source>
        <translation>No print on phase fault</translation>
    </message>
    <message>
        <source>电眼误触禁止</source>
        <translation>Photocell debounce</translation>
    </message>
    <message>
        <source>信息左右颠倒</source>
        <translation>Flip horizontal</translation>
    </message>
    <message>
        <source>不打印走米</source>
        <translation>Meter when idle</translation>
    </message>
    <message>
        <source>省点</source>
        <translation>Dot saving</translation>
    </message>
    <message>
        <source>调整电压</source>
        <translation>Adjust voltage</translation>
    </message>
    <message>
        <source>自然数计米</source>
        <translation>Integer metering</translation>
    </message>
    <message>
        <source>高压故障关回收槽</source>
        <translation>HV fault: close gutter</translation>
    </message>
    <message>
        <source>字形优化</source>
        <translation>Glyph optim.</translation>
    </message>
    <message>
        <source>常用设置</source>
        <translation>General</translation>
    </message>
    <message>
        <source>懒惰模式</source>
        <translation>Lazy mode</translation>
    </message>
    <message>
        <source>贪婪模式</source>
        <translation>Greedy mode</translation>
    </message>
    <message>
        <source>均衡模式</source>
        <translation>Balanced mode</translation>
    </message>
    <message>
        <source>慢速1</source>
        <translation>Slow 1</translation>
    </message>
    <message>
        <source>慢速2</source>
        <translation>Slow 2</translation>
    </message>
    <message>
        <source>慢速3</source>
        <translation>Slow 3</translation>
    </message>
    <message>
        <source>慢速4</source>
        <translation>Slow 4</translation>
    </message>
    <message>
        <source>慢速5</source>
        <translation>Slow 5</translation>
    </message>
    <message>
        <source>慢速6</source>
        <translation>Slow 6</translation>
    </message>
    <message>
        <source>慢速7</source>
        <translation>Slow 7</translation>
    </message>
    <message>
        <source>慢速8</source>
        <translation>Slow 8</translation>
    </message>
    <message>
        <source>慢速9</source>
        <translation>Slow 9</translation>
    </message>
    <message>
        <source>点距调整电压位置:</source>
        <translation>Dot pitch volt. pos.:</translation>
    </message>
    <message>
        <source>点距调整值(默认为0):</source>
        <translation>Dot pitch adj. (def. 0):</translation>
    </message>
    <message>
        <source>去除冗点模式(默认懒惰):</source>
        <translation>Redundant dot mode (def. lazy):</translation>
    </message>
    <message>
        <source>行末调整点数(默认为0):</source>
        <translation>Line-end adj. dots (def. 0):</translation>
    </message>
    <message>
        <source>行末调整点模式:</source>
        <translation>Line-end adj. mode:</translation>
    </message>
    <message>
        <source>行末点微调(‰): </source>
        <translation>Line-end fine adj. (‰): </translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>电线电缆</source>
        <translation>Wire &amp; cable</translation>
    </message>
    <message>
        <source>制药/食品/电子</source>
        <translation>Pharma/Food/Electronics</translation>
    </message>
    <message>
        <source>建筑管材</source>
        <translation>Building pipes</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>新放大板</source>
        <translation>New amp. board</translation>
    </message>
    <message>
        <source>高速模式</source>
        <translation>High-speed mode</translation>
    </message>
    <message>
        <source>快</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>每条信息只打印一次</source>
        <translation>Print each message once</translation>
    </message>
    <message>
        <source>检测回收槽</source>
        <translation>Check gutter</translation>
    </message>
    <message>
        <source>使用推荐设置</source>
        <translation>Use recommended</translation>
    </message>
    <message>
        <source>不检测喷头盖</source>
        <translation>No head cover check</translation>
    </message>
    <message>
        <source>非字宽</source>
        <translation>Non-char-width</translation>
    </message>
    <message>
        <source>使用齿轮泵</source>
        <translation>Use gear pump</translation>
    </message>
    <message>
        <source>使用回收泵</source>
        <translation>Use gutter pump</translation>
    </message>
    <message>
        <source>复位发送打印数据</source>
        <translation>Send data on reset</translation>
    </message>
    <message>
        <source>齿轮泵转速预警值</source>
        <translation>Gear pump speed limit</translation>
    </message>
    <message>
        <source>高压阈值：</source>
        <translation>HV threshold:</translation>
    </message>
    <message>
        <source>导出随机码文本</source>
        <translation>Export random codes</translation>
    </message>
    <message>
        <source>交替扫描隔点(默认为1):</source>
        <translation>Alt. scan dot skip (def. 1):</translation>
    </message>
    <message>
        <source>扫描颠倒</source>
        <translation>Reverse scan</translation>
    </message>
    <message>
        <source>冗点比例(默认为0%):</source>
        <translation>Redundant dot ratio (def. 0%):</translation>
    </message>
    <message>
        <source>打印时绿灯常亮</source>
        <translation>Green lamp on while printing</translation>
    </message>
    <message>
        <source>起始值: </source>
        <translation>Start value: </translation>
    </message>
    <message>
        <source>结束值: </source>
        <translation>End value: </translation>
    </message>
    <message>
        <source>重复数: </source>
        <translation>Repeat: </translation>
    </message>
    <message>
        <source>增量值: </source>
        <translation>Increment: </translation>
    </message>
    <message>
        <source>当前值: </source>
        <translation>Current value: </translation>
    </message>
    <message>
        <source>重设值</source>
        <translation>Reset value</translation>
    </message>
    <message>
        <source>清零</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>小数点位数</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>可变长度</source>
        <translation>Variable length</translation>
    </message>
    <message>
        <source>跳米数: </source>
        <translation>Skip meters: </translation>
    </message>
    <message>
        <source>跳米打印</source>
        <translation>Skip-meter print</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>Counter 1</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>Counter 2</translation>
    </message>
    <message>
        <source>计数器3</source>
        <translation>Counter 3</translation>
    </message>
    <message>
        <source>复位到起始值</source>
        <translation>Reset to start value</translation>
    </message>
    <message>
        <source>生产日期:</source>
        <translation>Prod. date:</translation>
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
        <translation>Keep count at shutdown</translation>
    </message>
    <message>
        <source>有效期(天):</source>
        <translation>Expiry (days):</translation>
    </message>
    <message>
        <source>循环产品计数</source>
        <translation>Cyclic product count</translation>
    </message>
    <message>
        <source>分段计米1</source>
        <translation>Segment meter 1</translation>
    </message>
    <message>
        <source>分段计米2</source>
        <translation>Segment meter 2</translation>
    </message>
    <message>
        <source>添 加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>插 入</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>全部删除</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清零循环</source>
        <translation>Clear Cycle</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>起始位置: </source>
        <translation>Start pos.: </translation>
    </message>
    <message>
        <source>交替间隔: </source>
        <translation>Alt. interval: </translation>
    </message>
    <message>
        <source>重复次数: </source>
        <translation>Repeats: </translation>
    </message>
    <message>
        <source>无交替</source>
        <translation>No alternation</translation>
    </message>
    <message>
        <source>普通交替</source>
        <translation>Normal alt.</translation>
    </message>
    <message>
        <source>电眼触发交替</source>
        <translation>Photocell alt.</translation>
    </message>
    <message>
        <source>首尾交替</source>
        <translation>First/last alt.</translation>
    </message>
    <message>
        <source> 距离尾部(mm):</source>
        <translation> Dist. from end (mm):</translation>
    </message>
    <message>
        <source>隐藏打印值</source>
        <translation>Hidden print value</translation>
    </message>
    <message>
        <source>打印条件倍数值:</source>
        <translation>Print cond. multiple:</translation>
    </message>
    <message>
        <source>隐藏值米标:</source>
        <translation>Hidden value meter mark:</translation>
    </message>
    <message>
        <source>使用隐藏功能时必须使用计数器1 </source>
        <translation>Hidden mode requires counter 1 </translation>
    </message>
    <message>
        <source>交替打印设置</source>
        <translation>Alternating Print</translation>
    </message>
    <message>
        <source>更换信息文件时执行的动作:</source>
        <translation>Action on message change:</translation>
    </message>
    <message>
        <source>产品计数器自动清0</source>
        <translation>Reset product count</translation>
    </message>
    <message>
        <source>总产品计数器自动清0</source>
        <translation>Reset total count</translation>
    </message>
    <message>
        <source>外接显示屏:</source>
        <translation>External display:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>小屏</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>大屏</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>显示屏显示:</source>
        <translation>Display shows:</translation>
    </message>
    <message>
        <source>总产品计数值</source>
        <translation>Total product count</translation>
    </message>
    <message>
        <source>整体缩放(%) :</source>
        <translation>Overall scaling (%) :</translation>
    </message>
    <message>
        <source>墨线时间:</source>
        <translation>Jet time:</translation>
    </message>
    <message>
        <source>开机次数:</source>
        <translation>Power-on count:</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>墨线时间</source>
        <translation>Jet time</translation>
    </message>
    <message>
        <source>builTime:%1</source>
        <translation>Build time: %1</translation>
    </message>
    <message>
        <source>fpgaVersionNum: %1</source>
        <translation>FPGA version number: %1</translation>
    </message>
    <message>
        <source>FPGAType: %1</source>
        <translation>FPGA type: %1</translation>
    </message>
    <message>
        <source>FPGAChip: %1</source>
        <translation>FPGA chip: %1</translation>
    </message>
    <message>
        <source>FPGAVersion: %1</source>
        <translation>FPGA version: %1</translation>
    </message>
    <message>
        <source>提示：交替参数不正确</source>
        <translation>Note: the alternate-printing values are wrong</translation>
    </message>
    <message>
        <source>要求：起始位置&lt;交替间隔</source>
        <translation>Required: start position &lt; alternate interval</translation>
    </message>
    <message>
        <source>要求：（重复次数+起始位置）&lt;交替间隔</source>
        <translation>Required: (repeats + start position) &lt; alternate interval</translation>
    </message>
    <message>
        <source>随机码文件为空，不需要导出</source>
        <translation>The random-code file is empty: nothing to export</translation>
    </message>
    <message>
        <source>随机码文本将展出到U盘，请插入U盘</source>
        <translation>Random code text will be exported to USB, please insert a USB stick</translation>
    </message>
    <message>
        <source>正在导出随机码文件到U盘......</source>
        <translation>Exporting random code file to USB stick......</translation>
    </message>
    <message>
        <source>是否立即重新计米?</source>
        <translation>Restart metering now?</translation>
    </message>
    <message>
        <source>提示：可变长度参数不正确</source>
        <translation>Note: the variable-length values are wrong</translation>
    </message>
    <message>
        <source>要求：调整长度小于喷印间隔</source>
        <translation>Required: adjust length below the print interval</translation>
    </message>
</context>
<context>
    <name>PulseNumFix</name>
    <message>
        <source>根据速度</source>
        <translation>By speed</translation>
    </message>
    <message>
        <source>根据喷印</source>
        <translation>By print</translation>
    </message>
    <message>
        <source>根据脉冲数</source>
        <translation>By pulses</translation>
    </message>
    <message>
        <source>根据同步器参数</source>
        <translation>By encoder</translation>
    </message>
    <message>
        <source>实际皮带速度(毫米/秒):</source>
        <translation>Actual belt speed (mm/s):</translation>
    </message>
    <message>
        <source>实际喷印间隔长度(毫米):</source>
        <translation>Actual print interval (mm):</translation>
    </message>
    <message>
        <source>长度(毫米):</source>
        <translation>Length (mm):</translation>
    </message>
    <message>
        <source>同步脉冲数</source>
        <translation>Sync pulses</translation>
    </message>
    <message>
        <source>同步器直径(毫米):</source>
        <translation>Encoder dia. (mm):</translation>
    </message>
    <message>
        <source>脉冲数/转:</source>
        <translation>Pulses/rev:</translation>
    </message>
    <message>
        <source>脉冲数修正</source>
        <translation>Pulse Correction</translation>
    </message>
    <message>
        <source>速度不应该为0</source>
        <translation>Speed must not be 0</translation>
    </message>
    <message>
        <source>实际同步长度不应该为0</source>
        <translation>Actual sync length must not be 0</translation>
    </message>
    <message>
        <source>长度不应该为0</source>
        <translation>Length must not be 0</translation>
    </message>
    <message>
        <source>直径不应该为0</source>
        <translation>Diameter must not be 0</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>脉冲数/毫米必须大于0</source>
        <translation>Pulses/mm must be greater than 0</translation>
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
        <translation>Barcode type</translation>
    </message>
    <message>
        <source>条形码高度</source>
        <translation>Barcode height</translation>
    </message>
    <message>
        <source>条码宽度</source>
        <translation>Bar width</translation>
    </message>
    <message>
        <source>1点</source>
        <translation>1 dot</translation>
    </message>
    <message>
        <source>2点</source>
        <translation>2 dots</translation>
    </message>
    <message>
        <source>3点</source>
        <translation>3 dots</translation>
    </message>
    <message>
        <source>4点</source>
        <translation>4 dots</translation>
    </message>
    <message>
        <source>5点</source>
        <translation>5 dots</translation>
    </message>
    <message>
        <source>6点</source>
        <translation>6 dots</translation>
    </message>
    <message>
        <source>文本1</source>
        <translation>Text 1</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>Counter 1</translation>
    </message>
    <message>
        <source>文本2</source>
        <translation>Text 2</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>Counter 2</translation>
    </message>
    <message>
        <source>文本3</source>
        <translation>Text 3</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>增加数字行</source>
        <translation>Add digit line</translation>
    </message>
    <message>
        <source>墨水类型</source>
        <translation>Ink type</translation>
    </message>
    <message>
        <source>黑墨</source>
        <translation>Dark ink</translation>
    </message>
    <message>
        <source>白墨</source>
        <translation>White ink</translation>
    </message>
    <message>
        <source>显示缩放</source>
        <translation>Display zoom</translation>
    </message>
    <message>
        <source>插入文档</source>
        <translation>Insert document</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>FileName</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>条码保存</source>
        <translation>Save barcode</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>条形码内容无法用所选条码类型编码:</source>
        <translation>Barcode content cannot be encoded with the selected barcode type:</translation>
    </message>
    <message>
        <source>文件未保存</source>
        <translation>File not saved</translation>
    </message>
    <message>
        <source>%1点</source>
        <translation>%1 dots</translation>
    </message>
    <message>
        <source>标签宽度:%1,标签高度:%2,文本宽度:%3</source>
        <translation>Label width:%1, label height:%2, text width:%3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>起始值</source>
        <translation>Start value</translation>
    </message>
    <message>
        <source>结束值</source>
        <translation>End value</translation>
    </message>
    <message>
        <source>循环值</source>
        <translation>Cycle value</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>RandomCodeLog</name>
    <message>
        <source>未检测到U盘，随机码文件未导出!</source>
        <translation>No USB stick detected, random code file not exported!</translation>
    </message>
    <message>
        <source>随机码文件导出U盘失败!</source>
        <translation>Export of random code file to USB stick failed!</translation>
    </message>
    <message>
        <source>随机码文件导出完成.</source>
        <translation>Random code file exported.</translation>
    </message>
</context>
<context>
    <name>RemoteExchange</name>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>是否接收新的信息!</source>
        <translation>Accept the new message?</translation>
    </message>
</context>
<context>
    <name>SaveFileLog</name>
    <message>
        <source>保存失败：%1</source>
        <translation>Save failed: %1</translation>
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
        <translation>Preview</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>新增图元</source>
        <translation>Add element</translation>
    </message>
    <message>
        <source>编辑图元</source>
        <translation>Edit element</translation>
    </message>
    <message>
        <source>删除图元</source>
        <translation>Delete element</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>文档已经改变，是否保存?</source>
        <translation>Document has changed. Save it?</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法加载中文翻译文件</source>
        <translation>Cannot load the Chinese translation file</translation>
    </message>
</context>
<context>
    <name>SysPara</name>
    <message>
        <source>参数文件%1的参数超出范围,已恢复默认: %2</source>
        <translation>Parameter file %1 out of range, default restored: %2</translation>
    </message>
    <message>
        <source>There is no Volte Para File.</source>
        <translation>There is no Volte Para File.</translation>
    </message>
    <message>
        <source>注意，电压文件大小不对！</source>
        <translation>Warning: voltage file has the wrong size!</translation>
    </message>
</context>
<context>
    <name>SystemManage</name>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请先确认已经关闭回收槽，确认进入自动模式?</source>
        <translation>Make sure the gutter is closed. Enter automatic mode?</translation>
    </message>
    <message>
        <source>是否确认进入手动模式?</source>
        <translation>Enter manual mode?</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>请先移开喷头盖!</source>
        <translation>Remove the print head cover first!</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>压缩机</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>是否确认启动自动清洗?</source>
        <translation>Start automatic flush?</translation>
    </message>
    <message>
        <source>是否确认墨水排除，加入清洗剂?</source>
        <translation>Drain the ink and fill with flush solvent?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>正在排气,是否停止?</source>
        <translation>Bleeding air. Stop?</translation>
    </message>
    <message>
        <source>恢复出厂设置成功，请重新关机上电</source>
        <translation>Factory settings restored. Please power off and on again</translation>
    </message>
    <message>
        <source>校准触摸屏</source>
        <translation>Calibrate Touch Screen</translation>
    </message>
    <message>
        <source>是否确认开始校准程序？请小心进行校准！</source>
        <translation>Start touch screen calibration? Calibrate carefully!</translation>
    </message>
    <message>
        <source>切换电阻屏</source>
        <translation>Resistive screen</translation>
    </message>
    <message>
        <source>切换电容屏</source>
        <translation>Capacitive screen</translation>
    </message>
    <message>
        <source>是否确认切换屏幕!</source>
        <translation>Switch screen type?</translation>
    </message>
    <message>
        <source>切换失败</source>
        <translation>Switch failed</translation>
    </message>
    <message>
        <source>切换成功</source>
        <translation>Switch successful</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>更新失败！</source>
        <translation>Update failed!</translation>
    </message>
    <message>
        <source>是否确认导出配置到U盘?</source>
        <translation>Export settings to the USB stick?</translation>
    </message>
    <message>
        <source>成功导出配置到U盘</source>
        <translation>Settings exported to USB stick</translation>
    </message>
    <message>
        <source>检测不到U盘</source>
        <translation>No USB stick detected</translation>
    </message>
    <message>
        <source>导出失败!</source>
        <translation>Export failed!</translation>
    </message>
    <message>
        <source>是否确认从U盘导入配置?</source>
        <translation>Import settings from the USB stick?</translation>
    </message>
    <message>
        <source>从U盘成功导入配置，重启后生效!</source>
        <translation>Settings imported from USB stick, effective after restart!</translation>
    </message>
    <message>
        <source>配置文件/udisk/sysPara.bin不存在!</source>
        <translation>Settings file /udisk/sysPara.bin not found!</translation>
    </message>
    <message>
        <source>配置文件大小不对,导入失败!</source>
        <translation>Settings file has the wrong size, import failed!</translation>
    </message>
    <message>
        <source>导入失败!</source>
        <translation>Import failed!</translation>
    </message>
    <message>
        <source>是否确认更新字库?</source>
        <translation>Update fonts?</translation>
    </message>
    <message>
        <source>更新字库成功,重启后生效!</source>
        <translation>Fonts updated, effective after restart!</translation>
    </message>
    <message>
        <source>没找到对应字库，更新失败!</source>
        <translation>Matching fonts not found, update failed!</translation>
    </message>
    <message>
        <source>是否确认导出字库到U盘?</source>
        <translation>Export fonts to the USB stick?</translation>
    </message>
    <message>
        <source>字库导出完成!</source>
        <translation>Fonts exported!</translation>
    </message>
    <message>
        <source>U盘不可识别!</source>
        <translation>USB stick not recognised!</translation>
    </message>
    <message>
        <source>密码不正确！</source>
        <translation>Wrong password!</translation>
    </message>
    <message>
        <source>是否确认更新系统?</source>
        <translation>Update the system?</translation>
    </message>
    <message>
        <source>系统更新成功,重启后生效!</source>
        <translation>System updated, effective after restart!</translation>
    </message>
    <message>
        <source>文件不存在!</source>
        <translation>File not found!</translation>
    </message>
    <message>
        <source>是否确认更新软件?</source>
        <translation>Update the software?</translation>
    </message>
    <message>
        <source>软件更新成功,重启后生效!</source>
        <translation>Software updated, effective after restart!</translation>
    </message>
    <message>
        <source>找不到更新软件！</source>
        <translation>Update software not found!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>手动控制泵阀</source>
        <translation>Manual pump/
valve control</translation>
    </message>
    <message>
        <source>齿轮泵开 </source>
        <translation>Gear pump on </translation>
    </message>
    <message>
        <source>齿轮泵关</source>
        <translation>Gear pump off</translation>
    </message>
    <message>
        <source>回收槽开</source>
        <translation>Gutter open</translation>
    </message>
    <message>
        <source>回收槽关</source>
        <translation>Gutter close</translation>
    </message>
    <message>
        <source>泄压阀</source>
        <translation>Relief valve</translation>
    </message>
    <message>
        <source>粘度泵</source>
        <translation>Visc. pump</translation>
    </message>
    <message>
        <source>混合阀</source>
        <translation>Mixing valve</translation>
    </message>
    <message>
        <source>主墨泵</source>
        <translation>Main ink pump</translation>
    </message>
    <message>
        <source>墨水阀</source>
        <translation>Ink valve</translation>
    </message>
    <message>
        <source>循环阀</source>
        <translation>Circ. valve</translation>
    </message>
    <message>
        <source>回收泵</source>
        <translation>Gutter pump</translation>
    </message>
    <message>
        <source>更新软件</source>
        <translation>Update SW</translation>
    </message>
    <message>
        <source>更新字库</source>
        <translation>Update Fonts</translation>
    </message>
    <message>
        <source>导出字库</source>
        <translation>Export Fonts</translation>
    </message>
    <message>
        <source>屏幕校正</source>
        <translation>Calibrate Screen</translation>
    </message>
    <message>
        <source>时间设置</source>
        <translation>Set Time</translation>
    </message>
    <message>
        <source>排气</source>
        <translation>Bleed</translation>
    </message>
    <message>
        <source>导出配置到U盘</source>
        <translation>Export config to USB</translation>
    </message>
    <message>
        <source>从U盘导入配置</source>
        <translation>Import config from USB</translation>
    </message>
    <message>
        <source>出厂设置</source>
        <translation>Factory Reset</translation>
    </message>
    <message>
        <source>自动清洗</source>
        <translation>Auto Flush</translation>
    </message>
    <message>
        <source>切换屏幕</source>
        <translation>Switch Screen</translation>
    </message>
    <message>
        <source>系统升级</source>
        <translation>System Upgrade</translation>
    </message>
</context>
<context>
    <name>SystemSetting</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>实际频率不能为%1</source>
        <translation>Actual frequency cannot be %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Applied</translation>
    </message>
    <message>
        <source>是否更新高压包电流数据?</source>
        <translation>Update the HV module current data?</translation>
    </message>
    <message>
        <source>喷头盖未关,请先关喷头盖!</source>
        <translation>Print head cover open, close it first!</translation>
    </message>
    <message>
        <source>墨线开关未开,请先打开墨线开关!</source>
        <translation>Jet is off, switch the jet on first!</translation>
    </message>
    <message>
        <source>回收槽未全部打开!</source>
        <translation>Gutter not fully open!</translation>
    </message>
    <message>
        <source>自动搜索耗时较长，期间请不要进行其他操作，是否确认自动搜索最佳晶振电压?</source>
        <translation>Auto search takes a long time; do not operate the printer meanwhile. Search for the best modulation voltage?</translation>
    </message>
    <message>
        <source>自动搜索耗时较长，是否确认自动搜索当前频率2K范围内最佳晶振频率?</source>
        <translation>Auto search takes a long time. Search for the best modulation frequency within 2K of the current one?</translation>
    </message>
    <message>
        <source>搜索的起始频率%1 HZ超出范围?</source>
        <translation>Search start frequency %1 HZ out of range?</translation>
    </message>
    <message>
        <source>高压设置完成</source>
        <translation>HV setup complete</translation>
    </message>
    <message>
        <source>High voltage %1   ---  value %2</source>
        <translation>High voltage %1   ---  value %2</translation>
    </message>
    <message>
        <source>Oscillator voltage %1   --- 最长高电平时钟 %2</source>
        <translation>Oscillator voltage %1   --- longest high-level clock %2</translation>
    </message>
    <message>
        <source>最佳晶振电压完成</source>
        <translation>Best modulation voltage found</translation>
    </message>
    <message>
        <source>Oscillator Freq %1   --- 最长高电平时钟 %2</source>
        <translation>Oscillator Freq %1   --- longest high-level clock %2</translation>
    </message>
    <message>
        <source>最佳晶振频率完成</source>
        <translation>Best modulation frequency found</translation>
    </message>
    <message>
        <source>停止清洗</source>
        <translation>Stop Flush</translation>
    </message>
    <message>
        <source>开始清洗</source>
        <translation>Start Flush</translation>
    </message>
    <message>
        <source>自动清洗时间约为一分钟，然后自动停止</source>
        <translation>Automatic flush takes about one minute, then stops by itself</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在喷嘴逆清洗......</source>
        <translation>Nozzle back-flush in progress......</translation>
    </message>
    <message>
        <source>清洗完成</source>
        <translation>Flush complete</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>晶振电压(%):</source>
        <translation>Modulation (%):</translation>
    </message>
    <message>
        <source>压力:</source>
        <translation>Pressure:</translation>
    </message>
    <message>
        <source>高压包容差:</source>
        <translation>HV tolerance:</translation>
    </message>
    <message>
        <source>粘度:</source>
        <translation>Viscosity:</translation>
    </message>
    <message>
        <source>回收泵力度(%):</source>
        <translation>Gutter pump (%):</translation>
    </message>
    <message>
        <source>喷头温度:</source>
        <translation>Head temp.:</translation>
    </message>
    <message>
        <source>粘度校正(%):</source>
        <translation>Visc. corr. (%):</translation>
    </message>
    <message>
        <source>晶振频率:</source>
        <translation>Mod. freq.:</translation>
    </message>
    <message>
        <source>粘度泵动作间隔(秒):</source>
        <translation>Visc. pump int. (s):</translation>
    </message>
    <message>
        <source>频率修正:</source>
        <translation>Freq. corr.:</translation>
    </message>
    <message>
        <source>回收槽开关时间:</source>
        <translation>Gutter open/close time:</translation>
    </message>
    <message>
        <source>喷嘴直径:</source>
        <translation>Nozzle dia.:</translation>
    </message>
    <message>
        <source>隔膜位置:</source>
        <translation>Diaphragm pos.:</translation>
    </message>
    <message>
        <source>电机电流:</source>
        <translation>Motor current:</translation>
    </message>
    <message>
        <source>隔膜位置偏移:</source>
        <translation>Diaphragm offset:</translation>
    </message>
    <message>
        <source>墨水温度:</source>
        <translation>Ink temp.:</translation>
    </message>
    <message>
        <source> 信息编辑模式:</source>
        <translation> Msg edit mode:</translation>
    </message>
    <message>
        <source>脉冲计数器:</source>
        <translation>Pulse counter:</translation>
    </message>
    <message>
        <source>风扇开启温度:</source>
        <translation>Fan-on temp.:</translation>
    </message>
    <message>
        <source>新晶振</source>
        <translation>New crystal</translation>
    </message>
    <message>
        <source>文本模式</source>
        <translation>Text mode</translation>
    </message>
    <message>
        <source>点阵模式</source>
        <translation>Dot-matrix mode</translation>
    </message>
    <message>
        <source>场景模式</source>
        <translation>Scene mode</translation>
    </message>
    <message>
        <source>重置高压</source>
        <translation>Reset HV</translation>
    </message>
    <message>
        <source>喷嘴逆清洗</source>
        <translation>Back-flush</translation>
    </message>
    <message>
        <source>界面语言设置</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>搜索最佳晶振频率</source>
        <translation>Search best mod. freq.</translation>
    </message>
    <message>
        <source>搜索最佳晶振电压</source>
        <translation>Search best mod. volt.</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>Apply</translation>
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
        <translation>Spacing</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>插变量</source>
        <translation>Add var</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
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
        <translation>Bold</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>文档已经改变，是否保存?</source>
        <translation>Document has changed. Save it?</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>信息文件太大,无法打开: %1</source>
        <translation>Message file too large to open: %1</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Cannot open file</translation>
    </message>
    <message>
        <source>是否确认将文件内容追加到打开的文件?</source>
        <translation>Append the file contents to the open file?</translation>
    </message>
    <message>
        <source>文件名无效,请重新输入!</source>
        <translation>Invalid file name, please enter again!</translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>检测到有图片 %1 来自U盘，是否拷贝图片到本地?</source>
        <translation>Image %1 found on the USB stick. Copy it to the printer?</translation>
    </message>
    <message>
        <source>图片 %1 拷贝失败!</source>
        <translation>Copying image %1 failed!</translation>
    </message>
    <message>
        <source>以.txt保存将丢失所有格式，你是否愿意保存为.html格式?</source>
        <translation>Saving as .txt loses all formatting. Save as .html instead?</translation>
    </message>
    <message>
        <source>无法保存文件</source>
        <translation>Cannot save file</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>二维码变量设置</source>
        <translation>QR Code Variable</translation>
    </message>
    <message>
        <source>条形码变量设置</source>
        <translation>Barcode Variable</translation>
    </message>
</context>
<context>
    <name>TimeSettingDialog</name>
    <message>
        <source>设置时间</source>
        <translation>Set Time</translation>
    </message>
    <message>
        <source>年：</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>月：</source>
        <translation>Month:</translation>
    </message>
    <message>
        <source>日:</source>
        <translation>Day:</translation>
    </message>
    <message>
        <source>时：</source>
        <translation>Hour:</translation>
    </message>
    <message>
        <source>分：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>秒:</source>
        <translation>Sec:</translation>
    </message>
</context>
<context>
    <name>TriggerCtrl</name>
    <message>
        <source>延时(毫米):</source>
        <translation>Delay (mm):</translation>
    </message>
    <message>
        <source>延时(毫秒):</source>
        <translation>Delay (ms):</translation>
    </message>
    <message>
        <source>触发延时(毫米)</source>
        <translation>Trig. delay (mm)</translation>
    </message>
    <message>
        <source>重复间隔(毫米)</source>
        <translation>Repeat int. (mm)</translation>
    </message>
    <message>
        <source>封锁间隔(毫米)</source>
        <translation>Block int. (mm)</translation>
    </message>
    <message>
        <source>触发延时(毫秒)</source>
        <translation>Trig. delay (ms)</translation>
    </message>
    <message>
        <source>重复间隔(毫秒)</source>
        <translation>Repeat int. (ms)</translation>
    </message>
    <message>
        <source>封锁时间(毫秒)</source>
        <translation>Block time (ms)</translation>
    </message>
    <message>
        <source>喷印比例(%)</source>
        <translation>Print ratio (%)</translation>
    </message>
    <message>
        <source>字符宽度</source>
        <translation>Char. width</translation>
    </message>
    <message>
        <source>提示：参数不正确</source>
        <translation>Note: invalid parameter</translation>
    </message>
    <message>
        <source>脉冲数/毫米必须小于256</source>
        <translation>Pulses/mm must be less than 256</translation>
    </message>
    <message>
        <source>要求：触发长度小于喷印间隔</source>
        <translation>Required: trigger length less than print interval</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Applied</translation>
    </message>
    <message>
        <source>封锁间隔(毫秒)</source>
        <translation>Block int. (ms)</translation>
    </message>
    <message>
        <source>触发模式</source>
        <translation>Trigger mode</translation>
    </message>
    <message>
        <source>同步器触发</source>
        <translation>Encoder trigger</translation>
    </message>
    <message>
        <source>光电电平触发</source>
        <translation>Photocell level</translation>
    </message>
    <message>
        <source>光电边沿触发</source>
        <translation>Photocell edge</translation>
    </message>
    <message>
        <source>延时触发</source>
        <translation>Delay trigger</translation>
    </message>
    <message>
        <source>脉冲数/毫米</source>
        <translation>Pulses/mm</translation>
    </message>
    <message>
        <source>喷印间隔(毫米)</source>
        <translation>Print interval (mm)</translation>
    </message>
    <message>
        <source>脉冲数修正</source>
        <translation>Pulse Correction</translation>
    </message>
    <message>
        <source>同步喷印模式</source>
        <translation>Sync print mode</translation>
    </message>
    <message>
        <source>字符宽度:</source>
        <translation>Char. width:</translation>
    </message>
    <message>
        <source>镜象交替类型</source>
        <translation>Mirror alt. type</translation>
    </message>
    <message>
        <source>电眼清零</source>
        <translation>Photocell reset</translation>
    </message>
    <message>
        <source>镜像交替间隔</source>
        <translation>Mirror alt. interval</translation>
    </message>
    <message>
        <source>脉冲信号值:</source>
        <translation>Pulse signal value:</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>Repeat count</translation>
    </message>
    <message>
        <source>同步打印</source>
        <translation>Sync print</translation>
    </message>
    <message>
        <source>同步器清零</source>
        <translation>Encoder reset</translation>
    </message>
    <message>
        <source>间隔模式:</source>
        <translation>Interval mode:</translation>
    </message>
    <message>
        <source>产生脉冲所需计数:</source>
        <translation>Counts per pulse:</translation>
    </message>
    <message>
        <source>脉冲输出使能</source>
        <translation>Pulse output enable</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>行末&lt;-&gt;行首</source>
        <translation>Line end&lt;-&gt;Line start</translation>
    </message>
    <message>
        <source>行首&lt;-&gt;行首</source>
        <translation>Line start&lt;-&gt;Line start</translation>
    </message>
    <message>
        <source>按字符宽度</source>
        <translation>By char. width</translation>
    </message>
    <message>
        <source>按喷印比例</source>
        <translation>By print ratio</translation>
    </message>
    <message>
        <source>禁止电眼清零</source>
        <translation>No photocell reset</translation>
    </message>
    <message>
        <source>允许电眼复位</source>
        <translation>Photocell reset allowed</translation>
    </message>
    <message>
        <source>允许电眼立即复位</source>
        <translation>Photocell instant reset</translation>
    </message>
    <message>
        <source>同步器正反转打印</source>
        <translation>Encoder fwd+rev print</translation>
    </message>
    <message>
        <source>同步器只正转打印</source>
        <translation>Encoder fwd only</translation>
    </message>
    <message>
        <source>同步器只反转打印</source>
        <translation>Encoder rev only</translation>
    </message>
    <message>
        <source>无镜像打印</source>
        <translation>No mirror</translation>
    </message>
    <message>
        <source>自动水平翻转 </source>
        <translation>Auto flip horizontal </translation>
    </message>
    <message>
        <source>自动垂直翻转</source>
        <translation>Auto flip vertical</translation>
    </message>
    <message>
        <source>中心对称旋转</source>
        <translation>Rotate 180°</translation>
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
        <translation>Edit Logo</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>图像扩张</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>图像裁剪</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>放大倍数:%1</source>
        <translation>Zoom: %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>图片已经改变，是否保存?</source>
        <translation>Image has changed. Save it?</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Import File</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>图片保存为...</source>
        <translation>Save image as...</translation>
    </message>
    <message>
        <source>图片另存为...</source>
        <translation>Save image as...</translation>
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
        <translation>Type</translation>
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
        <translation>Normal print</translation>
    </message>
    <message>
        <source>反相打印</source>
        <translation>Inverse print</translation>
    </message>
    <message>
        <source>信息前缀</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>变量(初值)</source>
        <translation>Variable (initial)</translation>
    </message>
    <message>
        <source>计数器(变量)</source>
        <translation>Counter (variable)</translation>
    </message>
    <message>
        <source>信息后缀</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>变量增量</source>
        <translation>Var. increment</translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation>Auto refresh</translation>
    </message>
    <message>
        <source>DM码尺寸:</source>
        <translation>DM size:</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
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
        <translation>Auto insert time</translation>
    </message>
    <message>
        <source>插入文档</source>
        <translation>Insert document</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>输入内容超出选择DM码尺寸大小，请选择更大的尺寸！</source>
        <translation>Content exceeds the selected DM code size, please choose a larger size!</translation>
    </message>
    <message>
        <source>二维码内容无法编码，请减少内容！</source>
        <translation>QR code content cannot be encoded, please reduce it!</translation>
    </message>
</context>
<context>
    <name>zkWidget</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请新创建建图片</source>
        <translation>Please create a new image</translation>
    </message>
</context>
</TS>
