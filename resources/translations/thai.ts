<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>DevOp</name>
    <message>
        <source>Kv23 send DAC Data.</source>
        <translation>Kv23 send DAC Data.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>DevOp构造函数的sysParam不能为空</source>
        <translation>sysParam ของ DevOp constructor ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>当前行数:%1  冗点数:%2,冗点数过多,请修改您的配置!!</source>
        <translation>จำนวนแถวปัจจุบัน:%1  จุดเกิน:%2 จุดเกินมากเกินไป กรุณาแก้ไขการตั้งค่า!!</translation>
    </message>
    <message>
        <source>字高太小或是高压包数据未初始化，您当前错误将忽略所有高压错误</source>
        <translation>ความสูงตัวอักษรเล็กเกินไปหรือข้อมูลโมดูล HV ยังไม่เริ่มต้น ข้อผิดพลาด HV ทั้งหมดจะถูกละเว้น</translation>
    </message>
    <message>
        <source>字高超出范围</source>
        <translation>ความสูงตัวอักษรเกินช่วง</translation>
    </message>
    <message>
        <source>在同步计米的情况下无打印串或显示区域为零</source>
        <translation>ขณะนับเมตรด้วยเอ็นโค้ดเดอร์ ไม่มีข้อความพิมพ์หรือพื้นที่แสดงเป็นศูนย์</translation>
    </message>
    <message>
        <source>在同步计米的情况下喷印同步脉冲数过多，请检查你的配置</source>
        <translation>ขณะนับเมตรด้วยเอ็นโค้ดเดอร์ จำนวนพัลส์ซิงค์ต่อการพิมพ์มากเกินไป กรุณาตรวจสอบการตั้งค่า</translation>
    </message>
    <message>
        <source>喷印字符串太短，请增加字符串长度或在打印设置中减少喷印长度</source>
        <translation>ข้อความพิมพ์สั้นเกินไป กรุณาเพิ่มความยาวข้อความหรือลดความยาวพิมพ์ในการตั้งค่าพิมพ์</translation>
    </message>
    <message>
        <source>喷印长度太短，请减少字符串长度或在打印设置中增加喷印长度</source>
        <translation>ความยาวพิมพ์สั้นเกินไป กรุณาลดความยาวข้อความหรือเพิ่มความยาวพิมพ์ในการตั้งค่าพิมพ์</translation>
    </message>
</context>
<context>
    <name>DialogAuthorization</name>
    <message>
        <source>输入密码</source>
        <translation>ป้อนรหัสผ่าน</translation>
    </message>
    <message>
        <source>授权密码:</source>
        <translation>รหัสอนุญาต:</translation>
    </message>
    <message>
        <source>正在校验…</source>
        <translation>กำลังตรวจสอบ…</translation>
    </message>
</context>
<context>
    <name>DialogCycleprint</name>
    <message>
        <source>1循环范围:0-</source>
        <translation>ช่วงรอบ 1: 0-</translation>
    </message>
    <message>
        <source>2循环范围:0-</source>
        <translation>ช่วงรอบ 2: 0-</translation>
    </message>
    <message>
        <source>3循环范围:0-</source>
        <translation>ช่วงรอบ 3: 0-</translation>
    </message>
    <message>
        <source>4循环范围:0-</source>
        <translation>ช่วงรอบ 4: 0-</translation>
    </message>
    <message>
        <source>5循环范围:0-</source>
        <translation>ช่วงรอบ 5: 0-</translation>
    </message>
    <message>
        <source>6循环范围:0-</source>
        <translation>ช่วงรอบ 6: 0-</translation>
    </message>
    <message>
        <source>1循环次数:</source>
        <translation>จำนวนรอบ 1:</translation>
    </message>
    <message>
        <source>2循环次数:</source>
        <translation>จำนวนรอบ 2:</translation>
    </message>
    <message>
        <source>3循环次数:</source>
        <translation>จำนวนรอบ 3:</translation>
    </message>
    <message>
        <source>4循环次数:</source>
        <translation>จำนวนรอบ 4:</translation>
    </message>
    <message>
        <source>5循环次数:</source>
        <translation>จำนวนรอบ 5:</translation>
    </message>
    <message>
        <source>6循环次数:</source>
        <translation>จำนวนรอบ 6:</translation>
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
        <translation>ในเครื่อง</translation>
    </message>
    <message>
        <source>U盘文件</source>
        <translation>ไฟล์ USB</translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation>ลบไฟล์</translation>
    </message>
    <message>
        <source>删除全部</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>从U盘导入</source>
        <translation>นำเข้าจาก USB</translation>
    </message>
    <message>
        <source>导出到U盘</source>
        <translation>ส่งออกไป USB</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>แทรก</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>เปิดไฟล์</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>文件操作</source>
        <translation>จัดการไฟล์</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>U盘未插入或无法识别,请重新插拔设备!</source>
        <translation>ไม่ได้เสียบ USB หรืออ่าน USB ไม่ได้ กรุณาถอดแล้วเสียบใหม่!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>是否确认将所有文件导出到U盘?</source>
        <translation>ยืนยันส่งออกไฟล์ทั้งหมดไปยัง USB?</translation>
    </message>
    <message>
        <source>成功导出到U盘?</source>
        <translation>ส่งออกไปยัง USB สำเร็จ?</translation>
    </message>
    <message>
        <source>导出到U盘失败!</source>
        <translation>ส่งออกไปยัง USB ล้มเหลว!</translation>
    </message>
    <message>
        <source>是否确认从U盘导入所有文件?</source>
        <translation>ยืนยันนำเข้าไฟล์ทั้งหมดจาก USB?</translation>
    </message>
    <message>
        <source>成功从U盘导入?</source>
        <translation>นำเข้าจาก USB สำเร็จ?</translation>
    </message>
    <message>
        <source>从U盘导入失败!</source>
        <translation>นำเข้าจาก USB ล้มเหลว!</translation>
    </message>
    <message>
        <source>是否确认删除所有文件?</source>
        <translation>ยืนยันลบไฟล์ทั้งหมด?</translation>
    </message>
    <message>
        <source>是否确认删除当前文件?</source>
        <translation>ยืนยันลบไฟล์ปัจจุบัน?</translation>
    </message>
    <message>
        <source>U盘未插入或U盘根目录下的doc文件夹不存在!</source>
        <translation>ไม่ได้เสียบ USB หรือไม่มีโฟลเดอร์ doc ที่รากของ USB!</translation>
    </message>
</context>
<context>
    <name>DialogFontSize</name>
    <message>
        <source>选择字体大小</source>
        <translation>เลือกขนาดฟอนต์</translation>
    </message>
    <message>
        <source>5点(英)</source>
        <translation>5 จุด (อังกฤษ)</translation>
    </message>
    <message>
        <source>7点(英)</source>
        <translation>7 จุด (อังกฤษ)</translation>
    </message>
    <message>
        <source>9点(中/英)</source>
        <translation>9 จุด (จีน/อังกฤษ)</translation>
    </message>
    <message>
        <source>12点(中/英)</source>
        <translation>12 จุด (จีน/อังกฤษ)</translation>
    </message>
    <message>
        <source>16点(中/英)</source>
        <translation>16 จุด (จีน/อังกฤษ)</translation>
    </message>
    <message>
        <source>24点(中/英)</source>
        <translation>24 จุด (จีน/อังกฤษ)</translation>
    </message>
    <message>
        <source>32点</source>
        <translation>32 จุด</translation>
    </message>
    <message>
        <source>7点(左横)</source>
        <translation>7 จุด (ตะแคงซ้าย)</translation>
    </message>
    <message>
        <source>7点(右横)</source>
        <translation>7 จุด (ตะแคงขวา)</translation>
    </message>
    <message>
        <source>9点(左横)</source>
        <translation>9 จุด (ตะแคงซ้าย)</translation>
    </message>
    <message>
        <source>9点(右横)</source>
        <translation>9 จุด (ตะแคงขวา)</translation>
    </message>
    <message>
        <source>7点(孟加拉)</source>
        <translation>7 จุด (เบงกาลี)</translation>
    </message>
    <message>
        <source>7点(rf7)</source>
        <translation>7 จุด (rf7)</translation>
    </message>
    <message>
        <source>21点(rf21)</source>
        <translation>21 จุด (rf21)</translation>
    </message>
    <message>
        <source>12点(新罗马)</source>
        <translation>12 จุด (Times)</translation>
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
        <translation>รหัสฟอนต์</translation>
    </message>
</context>
<context>
    <name>DialogInsertVari</name>
    <message>
        <source>变量插入</source>
        <translation>ตัวแปร</translation>
    </message>
    <message>
        <source>变量类型</source>
        <translation>ชนิดตัวแปร</translation>
    </message>
    <message>
        <source>年</source>
        <translation>ปี</translation>
    </message>
    <message>
        <source>月</source>
        <translation>เดือน</translation>
    </message>
    <message>
        <source>日</source>
        <translation>วัน</translation>
    </message>
    <message>
        <source>周</source>
        <translation>สัปดาห์</translation>
    </message>
    <message>
        <source>时</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>分</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>วินาที</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>ตัวนับ 1</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>ตัวนับ 2</translation>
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
        <translation>รหัสสุ่ม 1</translation>
    </message>
    <message>
        <source>计数器3</source>
        <translation>ตัวนับ 3</translation>
    </message>
    <message>
        <source>第XXX天</source>
        <translation>วันที่ XXX</translation>
    </message>
    <message>
        <source>隐藏变量</source>
        <translation>ตัวแปรซ่อน</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>วันหมดอายุ</translation>
    </message>
    <message>
        <source>生产日期</source>
        <translation>วันที่ผลิต</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>数字个数</source>
        <translation>จำนวนหลัก</translation>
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
        <translation>เลือกระยะบรรทัดและระยะอักขระ</translation>
    </message>
    <message>
        <source>行间距:</source>
        <translation>ระยะบรรทัด:</translation>
    </message>
    <message>
        <source>0个像素</source>
        <translation>0 พิกเซล</translation>
    </message>
    <message>
        <source>1个像素</source>
        <translation>1 พิกเซล</translation>
    </message>
    <message>
        <source>2个像素</source>
        <translation>2 พิกเซล</translation>
    </message>
    <message>
        <source>3个像素</source>
        <translation>3 พิกเซล</translation>
    </message>
    <message>
        <source>4个像素</source>
        <translation>4 พิกเซล</translation>
    </message>
    <message>
        <source>5个像素</source>
        <translation>5 พิกเซล</translation>
    </message>
    <message>
        <source>6个像素</source>
        <translation>6 พิกเซล</translation>
    </message>
    <message>
        <source>7个像素</source>
        <translation>7 พิกเซล</translation>
    </message>
    <message>
        <source>字符间距:</source>
        <translation>ระยะอักขระ:</translation>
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
        <translation>ในเครื่อง</translation>
    </message>
    <message>
        <source>U盘文件</source>
        <translation>ไฟล์ USB</translation>
    </message>
    <message>
        <source>预览文件内容：</source>
        <translation>ตัวอย่างเนื้อหาไฟล์:</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>请输入文件名：</source>
        <translation>กรุณาป้อนชื่อไฟล์:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>文件名无效,请重新输入!</source>
        <translation>ชื่อไฟล์ไม่ถูกต้อง กรุณาป้อนใหม่!</translation>
    </message>
    <message>
        <source>U盘未插入或U盘根目录下的doc文件夹不存在!</source>
        <translation>ไม่ได้เสียบ USB หรือไม่มีโฟลเดอร์ doc ที่รากของ USB!</translation>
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
        <translation>แสดงเมตร:</translation>
    </message>
    <message>
        <source>目前循环范围:</source>
        <translation>ช่วงรอบปัจจุบัน:</translation>
    </message>
    <message>
        <source>起始:</source>
        <translation>เริ่ม:</translation>
    </message>
    <message>
        <source>米</source>
        <translation>ม.</translation>
    </message>
    <message>
        <source>结束:</source>
        <translation>สิ้นสุด:</translation>
    </message>
    <message>
        <source>剩余米数:</source>
        <translation>เมตรที่เหลือ:</translation>
    </message>
    <message>
        <source>循环次数:</source>
        <translation>จำนวนรอบ:</translation>
    </message>
    <message>
        <source>立即重新计米</source>
        <translation>นับเมตรใหม่</translation>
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
        <translation>ลบถอยหลัง</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
</context>
<context>
    <name>DlgInputAddr</name>
    <message>
        <source>VPN地址设置</source>
        <translation>ตั้งค่าที่อยู่ VPN</translation>
    </message>
    <message>
        <source>超级节点地址:</source>
        <translation>ที่อยู่ซูเปอร์โหนด:</translation>
    </message>
    <message>
        <source>本机VPN地址:</source>
        <translation>ที่อยู่ VPN เครื่องนี้:</translation>
    </message>
    <message>
        <source>不填则不变</source>
        <translation>เว้นว่างเพื่อคงค่าเดิม</translation>
    </message>
    <message>
        <source>社区名:</source>
        <translation>ชื่อชุมชน:</translation>
    </message>
    <message>
        <source>密钥:</source>
        <translation>คีย์:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>VPN设置未能保存</source>
        <translation>บันทึกการตั้งค่า VPN ไม่ได้</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>未安装VPN地址，VPN未启动</source>
        <translation>ยังไม่ได้ติดตั้งที่อยู่ VPN จึงไม่ได้เริ่ม VPN</translation>
    </message>
</context>
<context>
    <name>DlgMutiLanguage</name>
    <message>
        <source>界面语言设置</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>ภาษาจีน</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>ภาษาอังกฤษ</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>ภาษาตุรกี</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>ภาษาสเปน</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>ภาษาไทย</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>ภาษาเวียดนาม</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>ภาษาเปอร์เซีย</translation>
    </message>
    <message>
        <source>(注意: 选择切换显示语言, 重启后才能生效)</source>
        <translation>(หมายเหตุ: ภาษาที่เลือกจะมีผลหลังรีสตาร์ท)</translation>
    </message>
</context>
<context>
    <name>DlgMyWarring</name>
    <message>
        <source>警告</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>DlgVarLength</name>
    <message>
        <source>变长喷印参数</source>
        <translation>การพิมพ์ความยาวแปรผัน</translation>
    </message>
    <message>
        <source>头部长度(m)</source>
        <translation>ช่วงต้น (ม.)</translation>
    </message>
    <message>
        <source>调整长度(mm)</source>
        <translation>ปรับ (มม.)</translation>
    </message>
    <message>
        <source>尾部长度(m)</source>
        <translation>ช่วงท้าย (ม.)</translation>
    </message>
    <message>
        <source>总长(m)</source>
        <translation>ความยาวรวม (ม.)</translation>
    </message>
    <message>
        <source>可变长度允许</source>
        <translation>เปิดความยาวแปรผัน</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>FileLogger</name>
    <message>
        <source>The directory and all its contents have been removed</source>
        <translation>ลบโฟลเดอร์และเนื้อหาทั้งหมดแล้ว</translation>
    </message>
    <message>
        <source>Failed to remove the directory</source>
        <translation>ลบโฟลเดอร์ไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>FileTranseceiver</name>
    <message>
        <source>提示</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>软件更新成功,重启后生效!</source>
        <translation>อัปเดตซอฟต์แวร์สำเร็จ มีผลหลังรีสตาร์ท!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>更新失败！</source>
        <translation>อัปเดตล้มเหลว!</translation>
    </message>
    <message>
        <source>文件传输服务无法使用端口 %1</source>
        <translation>บริการถ่ายโอนไฟล์ใช้พอร์ต %1 ไม่ได้</translation>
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
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>เก็บเป็น</translation>
    </message>
    <message>
        <source>新增图元</source>
        <translation>เพิ่มองค์ประกอบ</translation>
    </message>
    <message>
        <source>编辑图元</source>
        <translation>แก้ไของค์ประกอบ</translation>
    </message>
    <message>
        <source>删除图元</source>
        <translation>ลบองค์ประกอบ</translation>
    </message>
    <message>
        <source>插入图像</source>
        <translation>แทรกรูปภาพ</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message>
        <source>场景放大</source>
        <translation>ขยาย</translation>
    </message>
    <message>
        <source>场景缩小</source>
        <translation>ย่อ</translation>
    </message>
    <message>
        <source>First</source>
        <translation>แรก</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>สุดท้าย</translation>
    </message>
    <message>
        <source>插入图片</source>
        <translation>แทรกรูปภาพ</translation>
    </message>
    <message>
        <source>[ %1行 x %2列 ]</source>
        <translation>[ %1 แถว x %2 คอลัมน์ ]</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[&lt;span style=&quot;color:red;font-size:12px;&quot;&gt; %1行 &lt;/span&gt;x %2列 ]&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[&lt;span style=&quot;color:red;font-size:12px;&quot;&gt; %1 แถว &lt;/span&gt;x %2 คอลัมน์ ]&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>InkJetPrinter</name>
    <message>
        <source>Osmert喷码</source>
        <translation>เครื่องพิมพ์รหัส Osmert</translation>
    </message>
    <message>
        <source>喷印速度过快或间隔太短！无法喷印完全，自动暂停喷印!!!</source>
        <translation>ความเร็วพิมพ์สูงเกินไปหรือระยะห่างสั้นเกินไป! พิมพ์ไม่ครบ หยุดพิมพ์ชั่วคราวอัตโนมัติ!!!</translation>
    </message>
    <message>
        <source>喷印速度过快或间隔太短！无法喷印完全!!!</source>
        <translation>ความเร็วพิมพ์สูงเกินไปหรือระยะห่างสั้นเกินไป! พิมพ์ไม่ครบ!!!</translation>
    </message>
    <message>
        <source>速度过快,信息喷印不全!!!</source>
        <translation>ความเร็วสูงเกินไป พิมพ์ข้อความไม่ครบ!!!</translation>
    </message>
    <message>
        <source>速度过快,请检查是否漏喷!!!</source>
        <translation>ความเร็วสูงเกินไป กรุณาตรวจสอบว่ามีการพิมพ์ตกหล่นหรือไม่!!!</translation>
    </message>
    <message>
        <source>速度过快,信息喷印不全!!</source>
        <translation>ความเร็วสูงเกินไป พิมพ์ข้อความไม่ครบ!!</translation>
    </message>
    <message>
        <source>喷印速度过快！无法喷印完全，自动暂停喷印!!!</source>
        <translation>ความเร็วพิมพ์สูงเกินไป! พิมพ์ไม่ครบ หยุดพิมพ์ชั่วคราวอัตโนมัติ!!!</translation>
    </message>
    <message>
        <source>喷印速度过快！无法喷印完全!!!</source>
        <translation>ความเร็วพิมพ์สูงเกินไป! พิมพ์ไม่ครบ!!!</translation>
    </message>
    <message>
        <source>压力波动超过设定的5个值.</source>
        <translation>แรงดันแกว่งเกิน 5 ค่าที่ตั้งไว้</translation>
    </message>
    <message>
        <source>压力泄漏或压力传感器故障!</source>
        <translation>แรงดันรั่วหรือเซนเซอร์แรงดันเสีย!</translation>
    </message>
    <message>
        <source>停止打印，自动关闭高压.</source>
        <translation>หยุดพิมพ์ ปิด HV อัตโนมัติ</translation>
    </message>
    <message>
        <source>压力异常:上次压力值%1,当前压力值%2</source>
        <translation>แรงดันผิดปกติ: ค่าก่อนหน้า %1 ค่าปัจจุบัน %2</translation>
    </message>
    <message>
        <source>齿轮泵转速过高，请立即停机并联系供应商!</source>
        <translation>ปั๊มเฟืองรอบสูงเกินไป กรุณาหยุดเครื่องทันทีและติดต่อผู้จำหน่าย!</translation>
    </message>
    <message>
        <source>齿轮泵转速过高，请清理过滤器或者检查是否泄露!</source>
        <translation>ปั๊มเฟืองรอบสูงเกินไป กรุณาล้างไส้กรองหรือตรวจสอบการรั่ว!</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!主墨泵故障</source>
        <translation>ผิดพลาด!!!!!!!!!!! ปั๊มหมึกหลักเสีย</translation>
    </message>
    <message>
        <source>主墨泵故障!!!</source>
        <translation>ปั๊มหมึกหลักเสีย!!!</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!压缩机故障</source>
        <translation>ผิดพลาด!!!!!!!!!!! คอมเพรสเซอร์เสีย</translation>
    </message>
    <message>
        <source>压缩机故障!!!</source>
        <translation>คอมเพรสเซอร์เสีย!!!</translation>
    </message>
    <message>
        <source>定时开机</source>
        <translation>ตั้งเวลาเปิดเครื่อง</translation>
    </message>
    <message>
        <source>运行中压力泄漏，停齿轮泵!</source>
        <translation>แรงดันรั่วขณะทำงาน หยุดปั๊มเฟืองแล้ว!</translation>
    </message>
    <message>
        <source>与FPGA通信恢复正常</source>
        <translation>การสื่อสารกับ FPGA กลับเป็นปกติ</translation>
    </message>
    <message>
        <source>缺少墨水,喷码机不能正常工作!</source>
        <translation>หมึกไม่พอ เครื่องพิมพ์ทำงานตามปกติไม่ได้!</translation>
    </message>
    <message>
        <source>测试时间结束，准备关机</source>
        <translation>หมดเวลาทดสอบ เตรียมปิดเครื่อง</translation>
    </message>
    <message>
        <source>定时开机循环完成，准备关机</source>
        <translation>รอบตั้งเวลาเปิดเครื่องเสร็จแล้ว เตรียมปิดเครื่อง</translation>
    </message>
    <message>
        <source>准备关机</source>
        <translation>เตรียมปิดเครื่อง</translation>
    </message>
    <message>
        <source>与FPGA失去通信!!!</source>
        <translation>ขาดการสื่อสารกับ FPGA!!!</translation>
    </message>
    <message>
        <source>开始自检,请等待60秒...............</source>
        <translation>เริ่มตรวจสอบตัวเอง กรุณารอ 60 วินาที...............</translation>
    </message>
    <message>
        <source>开始自检,请等待%1秒...............</source>
        <translation>เริ่มตรวจสอบตัวเอง กรุณารอ %1 วินาที...............</translation>
    </message>
    <message>
        <source>自检完成!!!</source>
        <translation>ตรวจสอบตัวเองเสร็จ!!!</translation>
    </message>
    <message>
        <source>回收槽到头</source>
        <translation>กัตเตอร์ถึงปลายทางแล้ว</translation>
    </message>
    <message>
        <source>电机故障</source>
        <translation>มอเตอร์เสีย</translation>
    </message>
    <message>
        <source>电机故障!!!</source>
        <translation>มอเตอร์เสีย!!!</translation>
    </message>
    <message>
        <source>回收槽卡住或者回收槽开关时间设置错误</source>
        <translation>กัตเตอร์ติดขัดหรือตั้งเวลาเปิด/ปิดกัตเตอร์ผิด</translation>
    </message>
    <message>
        <source>压力过高,请检查管路是否堵塞,然后点击故障恢复按钮</source>
        <translation>แรงดันสูงเกินไป กรุณาตรวจสอบท่อว่าอุดตันหรือไม่ แล้วกดปุ่มรีเซ็ตความผิดปกติ</translation>
    </message>
    <message>
        <source>pressureRate = %1</source>
        <translation>pressureRate = %1</translation>
    </message>
    <message>
        <source>高转速下压力提升缓慢,请检查管路是否堵塞或者压力传感器是否正常</source>
        <translation>ที่รอบสูงแรงดันขึ้นช้า กรุณาตรวจสอบท่ออุดตันหรือเซนเซอร์แรงดัน</translation>
    </message>
    <message>
        <source>转速过低,压力值过高,请检查压力传感器是否正常</source>
        <translation>รอบต่ำเกินไป แรงดันสูงเกินไป กรุณาตรวจสอบเซนเซอร์แรงดัน</translation>
    </message>
    <message>
        <source>转速过高,压力偏低,请检查管路是否堵塞</source>
        <translation>รอบสูงเกินไป แรงดันต่ำ กรุณาตรวจสอบท่ออุดตัน</translation>
    </message>
    <message>
        <source>转速过高,压力过高,请检查压力传感器是否正常</source>
        <translation>รอบสูงเกินไป แรงดันสูงเกินไป กรุณาตรวจสอบเซนเซอร์แรงดัน</translation>
    </message>
    <message>
        <source>转速过高,请检查管路是否堵塞</source>
        <translation>รอบสูงเกินไป กรุณาตรวจสอบท่ออุดตัน</translation>
    </message>
    <message>
        <source>     主窗口 </source>
        <translation>     หน้าหลัก </translation>
    </message>
    <message>
        <source>信息编辑</source>
        <translation>แก้ไขข้อความ</translation>
    </message>
    <message>
        <source>图案编辑</source>
        <translation>แก้ไขลวดลาย</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>ตั้งค่าพิมพ์</translation>
    </message>
    <message>
        <source>触发设置</source>
        <translation>ทริกเกอร์</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>ตั้งค่าระบบ</translation>
    </message>
    <message>
        <source>系统管理</source>
        <translation>จัดการระบบ</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>ข้อมูลอื่น</translation>
    </message>
    <message>
        <source>日志信息</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>网络管理</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>TabWidget</source>
        <translation>TabWidget</translation>
    </message>
    <message>
        <source>添加溶剂:</source>
        <translation>เติมโซลเวนท์:</translation>
    </message>
    <message>
        <source>警告!!!!!!!!!!!粘度值偏低</source>
        <translation>เตือน!!!!!!!!!!! ความหนืดต่ำ</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!粘度偏大故障</source>
        <translation>ผิดพลาด!!!!!!!!!!! ความหนืดสูงผิดปกติ</translation>
    </message>
    <message>
        <source>粘度检测异常,粘度值太大!!!</source>
        <translation>วัดความหนืดผิดปกติ ความหนืดสูงเกินไป!!!</translation>
    </message>
    <message>
        <source>混合阀打开2:</source>
        <translation>วาล์วผสมเปิด 2:</translation>
    </message>
    <message>
        <source>警告:加热器长时间无法达到预期温度，故障或设置错误！</source>
        <translation>เตือน: ฮีตเตอร์ไม่ถึงอุณหภูมิที่ตั้งเป็นเวลานาน อาจเสียหรือตั้งค่าผิด!</translation>
    </message>
    <message>
        <source>加热器长时间无法达到预期温度，故障或设置错误！</source>
        <translation>ฮีตเตอร์ไม่ถึงอุณหภูมิที่ตั้งเป็นเวลานาน อาจเสียหรือตั้งค่าผิด!</translation>
    </message>
</context>
<context>
    <name>InputMethod</name>
    <message>
        <source>错误</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>hanziDisplayLabels缺少初始化</source>
        <translation>hanziDisplayLabels ยังไม่ได้เริ่มต้น</translation>
    </message>
    <message>
        <source>找不到输入法初始化文件</source>
        <translation>ไม่พบไฟล์เริ่มต้นระบบป้อนข้อมูล</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>myInputMethod is null</source>
        <translation>myInputMethod is null</translation>
    </message>
    <message>
        <source>小写</source>
        <translation>ตัวเล็ก</translation>
    </message>
    <message>
        <source>大写</source>
        <translation>ตัวใหญ่</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>วาง</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>ตัด</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>เลิกทำ</translation>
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
        <translation>หน้าก่อน</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>หน้าถัดไป</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>ลบถอยหลัง</translation>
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
        <translation>ขึ้น</translation>
    </message>
    <message>
        <source>特殊字</source>
        <translation>สัญลักษณ์</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>ซ่อน</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>行首</source>
        <translation>ต้นบรรทัด</translation>
    </message>
    <message>
        <source>行尾</source>
        <translation>ท้ายบรรทัด</translation>
    </message>
    <message>
        <source>左</source>
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>下</source>
        <translation>ลง</translation>
    </message>
    <message>
        <source>右</source>
        <translation>ขวา</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>ภาษาจีน</translation>
    </message>
</context>
<context>
    <name>InsertSpaceNumDialog</name>
    <message>
        <source>插入空格数</source>
        <translation>แทรกช่องว่าง</translation>
    </message>
    <message>
        <source>空格个数:</source>
        <translation>จำนวนช่องว่าง:</translation>
    </message>
</context>
<context>
    <name>LogInfo</name>
    <message>
        <source>当前状态</source>
        <translation>สถานะปัจจุบัน</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>清空当前状态</source>
        <translation>ล้างสถานะปัจจุบัน</translation>
    </message>
    <message>
        <source>历史状态</source>
        <translation>ประวัติสถานะ</translation>
    </message>
    <message>
        <source>导出日志到U盘</source>
        <translation>ส่งออกบันทึกไป USB</translation>
    </message>
    <message>
        <source>打开历史文件</source>
        <translation>เปิดไฟล์ประวัติ</translation>
    </message>
    <message>
        <source>删除历史文件</source>
        <translation>ลบไฟล์ประวัติ</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>ข้อมูลเวอร์ชัน</translation>
    </message>
    <message>
        <source>请先打开历史状态文件!</source>
        <translation>กรุณาเปิดไฟล์ประวัติสถานะก่อน!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>เปิดไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>是否确认将当前日志全部清除?</source>
        <translation>ยืนยันล้างบันทึกปัจจุบันทั้งหมด?</translation>
    </message>
    <message>
        <source>目前历史文件数量为0个</source>
        <translation>ขณะนี้ไม่มีไฟล์ประวัติ</translation>
    </message>
    <message>
        <source>选择历史记录文件</source>
        <translation>เลือกไฟล์ประวัติ</translation>
    </message>
    <message>
        <source>是否确认将所有日志文件导出到U盘?</source>
        <translation>ยืนยันส่งออกไฟล์บันทึกทั้งหมดไปยัง USB?</translation>
    </message>
    <message>
        <source>U盘未插入或无法识别,请重新插拔设备!</source>
        <translation>ไม่ได้เสียบ USB หรืออ่าน USB ไม่ได้ กรุณาถอดแล้วเสียบใหม่!</translation>
    </message>
    <message>
        <source>成功导出到U盘</source>
        <translation>ส่งออกไปยัง USB สำเร็จ</translation>
    </message>
    <message>
        <source>导出到U盘失败!</source>
        <translation>ส่งออกไปยัง USB ล้มเหลว!</translation>
    </message>
    <message>
        <source>是否确认将历史日志文件全部清除?</source>
        <translation>ยืนยันล้างไฟล์บันทึกประวัติทั้งหมด?</translation>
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
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>เปิดไฟล์</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR โค้ด</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>บาร์โค้ด</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>ย่อ</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>ขยาย</translation>
    </message>
    <message>
        <source>获取数据</source>
        <translation>ดึงข้อมูล</translation>
    </message>
    <message>
        <source>交替打印文件名</source>
        <translation>ชื่อไฟล์พิมพ์สลับ</translation>
    </message>
    <message>
        <source>最大:[40行x 2048列] </source>
        <translation>สูงสุด:[40 แถว x 2048 คอลัมน์] </translation>
    </message>
    <message>
        <source>同步器速度</source>
        <translation>ความเร็วเอ็นโค้ดเดอร์</translation>
    </message>
    <message>
        <source>当前时间</source>
        <translation>เวลาปัจจุบัน</translation>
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
        <translation>เจ็ตหมึก</translation>
    </message>
    <message>
        <source>喷头盖开</source>
        <translation>ฝาเปิด</translation>
    </message>
    <message>
        <source>墨水缸满</source>
        <translation>ถังหมึกเต็ม</translation>
    </message>
    <message>
        <source>墨水液位</source>
        <translation>ระดับหมึก</translation>
    </message>
    <message>
        <source>溶剂液位</source>
        <translation>โซลเวนท์</translation>
    </message>
    <message>
        <source>回收故障</source>
        <translation>กัตเตอร์</translation>
    </message>
    <message>
        <source>粘度故障</source>
        <translation>ความหนืด</translation>
    </message>
    <message>
        <source>相位故障</source>
        <translation>เฟสผิดปกติ</translation>
    </message>
    <message>
        <source>高压故障</source>
        <translation>HV ผิดปกติ</translation>
    </message>
    <message>
        <source>故障恢复</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>立即重新计米</source>
        <translation>นับเมตรใหม่</translation>
    </message>
    <message>
        <source>产品计数</source>
        <translation>นับสินค้า</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>产品总计数</source>
        <translation>นับรวม</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>ปิดเครื่อง</translation>
    </message>
    <message>
        <source>2014-08-23</source>
        <translation>2014-08-23</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>แรงดัน</translation>
    </message>
    <message>
        <source>隔膜位置</source>
        <translation>ตำแหน่งไดอะแฟรม</translation>
    </message>
    <message>
        <source>粘度</source>
        <translation>ความหนืด</translation>
    </message>
    <message>
        <source>高压包</source>
        <translation>โมดูล HV</translation>
    </message>
    <message>
        <source>开</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>关</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>暂停打印
停止高压</source>
        <translation>หยุดพิมพ์ชั่วคราว
หยุด HV</translation>
    </message>
    <message>
        <source>background-image:url(:/icon/pauseprint2.png)</source>
        <translation>background-image:url(:/icon/pauseprint2.png)</translation>
    </message>
    <message>
        <source>喷嘴逆清洗</source>
        <translation>ล้างย้อนหัวฉีด</translation>
    </message>
    <message>
        <source>紧急停机</source>
        <translation>หยุดฉุกเฉิน</translation>
    </message>
    <message>
        <source>background-color: rgb(0, 255, 0);</source>
        <translation>background-color: rgb(0, 255, 0);</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>[ %1行 x %2列 ]</source>
        <translation>[ %1 แถว x %2 คอลัมน์ ]</translation>
    </message>
    <message>
        <source>条形码信息编辑</source>
        <translation>แก้ไขข้อความบาร์โค้ด</translation>
    </message>
    <message>
        <source>二维码信息编辑</source>
        <translation>แก้ไขข้อความ QR โค้ด</translation>
    </message>
    <message>
        <source>是否初始化产品计数?</source>
        <translation>รีเซ็ตตัวนับสินค้าหรือไม่?</translation>
    </message>
    <message>
        <source>是否清除总产品计数?</source>
        <translation>ล้างตัวนับสินค้ารวมหรือไม่?</translation>
    </message>
    <message>
        <source>是否立即重新计米?</source>
        <translation>เริ่มนับเมตรใหม่ทันทีหรือไม่?</translation>
    </message>
    <message>
        <source>最多支持的列数目为:%1请减小信息长度.</source>
        <translation>รองรับคอลัมน์สูงสุด: %1 กรุณาลดความยาวข้อความ</translation>
    </message>
    <message>
        <source>机箱:</source>
        <translation>ตู้:</translation>
    </message>
    <message>
        <source>继续打印
保持高压</source>
        <translation>พิมพ์ต่อ
คง HV</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>当前总列数 %1 ,支持的总列数为 %2,请减少打印串的长度</source>
        <translation>คอลัมน์รวมปัจจุบัน %1 รองรับสูงสุด %2 กรุณาลดความยาวข้อความพิมพ์</translation>
    </message>
    <message>
        <source>打印耗时 %1ms ,触发间隔 :%2ms ,触发间隔至少应当大于打印耗时3ms</source>
        <translation>เวลาพิมพ์ %1ms ช่วงทริกเกอร์ :%2ms ช่วงทริกเกอร์ต้องมากกว่าเวลาพิมพ์อย่างน้อย 3ms</translation>
    </message>
    <message>
        <source>喷头盖未关,请先关喷头盖!</source>
        <translation>ฝาครอบหัวพิมพ์ยังไม่ปิด กรุณาปิดฝาครอบก่อน!</translation>
    </message>
    <message>
        <source>墨线未开，请先开墨线开关!</source>
        <translation>ยังไม่เปิดเจ็ตหมึก กรุณาเปิดเจ็ตหมึกก่อน!</translation>
    </message>
    <message>
        <source>正在加高压...</source>
        <translation>กำลังจ่าย HV...</translation>
    </message>
    <message>
        <source>开始打印1</source>
        <translation>เริ่มพิมพ์ 1</translation>
    </message>
    <message>
        <source>打印参数无法装入，未开始打印</source>
        <translation>โหลดพารามิเตอร์พิมพ์ไม่ได้ ยังไม่เริ่มพิมพ์</translation>
    </message>
    <message>
        <source>打印参数无法装入FPGA，无法开始打印!<byte value="xd"/>
请检查打印设置(同步器、打印长度)后再试.</source>
        <translation>โหลดพารามิเตอร์พิมพ์เข้า FPGA ไม่ได้ เริ่มพิมพ์ไม่ได้!<byte value="xd"/>
กรุณาตรวจสอบการตั้งค่าพิมพ์ (เอ็นโค้ดเดอร์ ความยาวพิมพ์) แล้วลองใหม่</translation>
    </message>
    <message>
        <source>开始打印</source>
        <translation>เริ่มพิมพ์</translation>
    </message>
    <message>
        <source>暂停打印</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>继续打印</source>
        <translation>พิมพ์ต่อ</translation>
    </message>
    <message>
        <source>停止打印</source>
        <translation>หยุดพิมพ์</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>随机码文本将展出到U盘，请插入U盘</source>
        <translation>จะส่งออกรหัสสุ่มไปยัง USB กรุณาเสียบ USB</translation>
    </message>
    <message>
        <source>正在导出随机码文件到U盘......</source>
        <translation>กำลังส่งออกไฟล์รหัสสุ่มไปยัง USB......</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>เปิดไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>打开文件:</source>
        <translation>เปิดไฟล์:</translation>
    </message>
    <message>
        <source>回收槽之前发生阻塞或回收槽时间设置错误，是否强制将当前位置设为到顶位置?</source>
        <translation>กัตเตอร์เคยติดขัดหรือตั้งเวลาผิด บังคับให้ตำแหน่งปัจจุบันเป็นตำแหน่งบนสุดหรือไม่?</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>正在关闭回收槽...</source>
        <translation>กำลังปิดกัตเตอร์...</translation>
    </message>
    <message>
        <source>停止关闭</source>
        <translation>หยุดปิด</translation>
    </message>
    <message>
        <source>警告!回收槽开关时间未设置!</source>
        <translation>เตือน! ยังไม่ได้ตั้งเวลาเปิด/ปิดกัตเตอร์!</translation>
    </message>
    <message>
        <source>正在打开回收槽...</source>
        <translation>กำลังเปิดกัตเตอร์...</translation>
    </message>
    <message>
        <source>停止打开</source>
        <translation>หยุดเปิด</translation>
    </message>
    <message>
        <source>正在排气 ...............</source>
        <translation>กำลังไล่อากาศ ...............</translation>
    </message>
    <message>
        <source>警告:‘-’和空格的宽度不一样</source>
        <translation>เตือน: ความกว้างของ &apos;-&apos; กับช่องว่างไม่เท่ากัน</translation>
    </message>
    <message>
        <source>回收槽开关检测完成!</source>
        <translation>ตรวจสอบการเปิด/ปิดกัตเตอร์เสร็จแล้ว!</translation>
    </message>
    <message>
        <source>远程二维码生成失败</source>
        <translation>สร้าง QR โค้ดระยะไกลล้มเหลว</translation>
    </message>
    <message>
        <source>获取DM码内容为空!</source>
        <translation>เนื้อหา DM โค้ดที่ได้รับว่างเปล่า!</translation>
    </message>
    <message>
        <source>点阵图模式不能使用远程内容</source>
        <translation>โหมดดอทเมทริกซ์ใช้เนื้อหาระยะไกลไม่ได้</translation>
    </message>
    <message>
        <source>获取DM码内容:</source>
        <translation>เนื้อหา DM โค้ดที่ได้รับ:</translation>
    </message>
    <message>
        <source>receiveContent</source>
        <translation>receiveContent</translation>
    </message>
    <message>
        <source>DM码生成失败</source>
        <translation>สร้าง DM โค้ดล้มเหลว</translation>
    </message>
    <message>
        <source>获取DM码内容跟上次相同</source>
        <translation>เนื้อหา DM โค้ดเหมือนครั้งก่อน</translation>
    </message>
    <message>
        <source>场景文件名不以@开头,不能使用远程内容</source>
        <translation>ชื่อไฟล์ฉากไม่ขึ้นต้นด้วย @ ใช้เนื้อหาระยะไกลไม่ได้</translation>
    </message>
    <message>
        <source>变量数大于8个，某些变量将不起作用!!!</source>
        <translation>ตัวแปรมากกว่า 8 ตัว บางตัวจะไม่ทำงาน!!!</translation>
    </message>
    <message>
        <source>请减少信息中的变量(或计数器)数量.</source>
        <translation>กรุณาลดจำนวนตัวแปร (หรือตัวนับ) ในข้อความ</translation>
    </message>
    <message>
        <source>回收槽未关，是否关闭回收槽后关机!</source>
        <translation>กัตเตอร์ยังไม่ปิด ปิดกัตเตอร์แล้วปิดเครื่องหรือไม่!</translation>
    </message>
    <message>
        <source>是否确认关机?</source>
        <translation>ยืนยันปิดเครื่อง?</translation>
    </message>
    <message>
        <source>准备关机......</source>
        <translation>เตรียมปิดเครื่อง......</translation>
    </message>
    <message>
        <source>正在准备关机,请等待%1秒...............</source>
        <translation>กำลังเตรียมปิดเครื่อง กรุณารอ %1 วินาที...............</translation>
    </message>
    <message>
        <source>正在喷印...............</source>
        <translation>กำลังพิมพ์...............</translation>
    </message>
    <message>
        <source>暂停喷印...............</source>
        <translation>หยุดพิมพ์ชั่วคราว...............</translation>
    </message>
    <message>
        <source>回收槽未到底!!!!!!</source>
        <translation>กัตเตอร์ยังไม่ลงสุด!!!!!!</translation>
    </message>
    <message>
        <source>高压故障，暂停打印.</source>
        <translation>HV ผิดปกติ หยุดพิมพ์ชั่วคราว</translation>
    </message>
    <message>
        <source>高压故障：两高压偏转板间的电压检测异常</source>
        <translation>HV ผิดปกติ: แรงดันระหว่างแผ่นเบี่ยงเบน HV ทั้งสองผิดปกติ</translation>
    </message>
    <message>
        <source>1.高压偏转板和高压底座潮湿、脏污，请清洗并吹干高压板和高压底座;</source>
        <translation>1. แผ่นเบี่ยงเบนและฐาน HV ชื้นหรือสกปรก กรุณาล้างและเป่าให้แห้ง;</translation>
    </message>
    <message>
        <source>2.机器更换主板或者高压包，请进入“系统设置”点击“重置高压”，字高设置为90时，重置高压报警值应在480—550之间;</source>
        <translation>2. เครื่องเปลี่ยนเมนบอร์ดหรือโมดูล HV กรุณาเข้า &quot;ตั้งค่าระบบ&quot; กด &quot;รีเซ็ต HV&quot; เมื่อความสูงตัวอักษรเป็น 90 ค่าเตือนควรอยู่ระหว่าง 480–550;</translation>
    </message>
    <message>
        <source>3.高压线路漏电，请更换高压线路;</source>
        <translation>3. สาย HV รั่ว กรุณาเปลี่ยนสาย HV;</translation>
    </message>
    <message>
        <source>4.高压底座漏电，请更换高压底座。</source>
        <translation>4. ฐาน HV รั่ว กรุณาเปลี่ยนฐาน HV</translation>
    </message>
    <message>
        <source>墨水缸满报警</source>
        <translation>เตือนถังหมึกเต็ม</translation>
    </message>
    <message>
        <source>墨水过多：墨水溢出</source>
        <translation>หมึกมากเกินไป: หมึกล้น</translation>
    </message>
    <message>
        <source>1. 请停止添加墨水;</source>
        <translation>1. กรุณาหยุดเติมหมึก;</translation>
    </message>
    <message>
        <source>2. 请排出多余墨水。</source>
        <translation>2. กรุณาถ่ายหมึกส่วนเกินออก</translation>
    </message>
    <message>
        <source>墨水液位报警</source>
        <translation>เตือนระดับหมึก</translation>
    </message>
    <message>
        <source>墨水液位：墨水即将耗尽</source>
        <translation>ระดับหมึก: หมึกใกล้หมด</translation>
    </message>
    <message>
        <source>1. 墨水耗尽，3小时后将自动关机，请及时添加墨水。</source>
        <translation>1. หมึกหมด เครื่องจะปิดอัตโนมัติใน 3 ชั่วโมง กรุณาเติมหมึกโดยเร็ว</translation>
    </message>
    <message>
        <source>回收故障，关闭回收槽，关墨线</source>
        <translation>กัตเตอร์ผิดปกติ ปิดกัตเตอร์ ปิดเจ็ตหมึก</translation>
    </message>
    <message>
        <source>回收故障：未检测到有墨水回收</source>
        <translation>กัตเตอร์ผิดปกติ: ไม่พบหมึกไหลกลับ</translation>
    </message>
    <message>
        <source>1. 墨水未射入回收管，请修正墨线方向;</source>
        <translation>1. เจ็ตหมึกไม่เข้าท่อกัตเตอร์ กรุณาปรับทิศทางเจ็ตหมึก;</translation>
    </message>
    <message>
        <source>2. 墨水粘度太低，请更换新墨水;</source>
        <translation>2. ความหนืดหมึกต่ำเกินไป กรุณาเปลี่ยนหมึกใหม่;</translation>
    </message>
    <message>
        <source>3. 回收管堵塞，请清通或者更换回收管;</source>
        <translation>3. ท่อกัตเตอร์อุดตัน กรุณาล้างหรือเปลี่ยนท่อ;</translation>
    </message>
    <message>
        <source>4. 回收泵故障，请清洗或者更换回收泵;</source>
        <translation>4. ปั๊มกัตเตอร์เสีย กรุณาล้างหรือเปลี่ยนปั๊ม;</translation>
    </message>
    <message>
        <source>5. 确认各参数及设备无异常后请进入“打印设置”取消“回收故障处理”的勾选，退回主窗口界面点击“故障恢复”按钮.</source>
        <translation>5. เมื่อพารามิเตอร์และอุปกรณ์ปกติแล้ว เข้า &quot;ตั้งค่าพิมพ์&quot; ยกเลิกการเลือก &quot;จัดการกัตเตอร์ผิดปกติ&quot; กลับหน้าหลักแล้วกด &quot;รีเซ็ตความผิดปกติ&quot;</translation>
    </message>
    <message>
        <source>溶剂液位报警</source>
        <translation>เตือนระดับโซลเวนท์</translation>
    </message>
    <message>
        <source>溶剂液位：溶剂即将耗尽</source>
        <translation>ระดับโซลเวนท์: โซลเวนท์ใกล้หมด</translation>
    </message>
    <message>
        <source>1. 溶剂耗尽，3小时后将自动关机，请及时添加溶剂。</source>
        <translation>1. โซลเวนท์หมด เครื่องจะปิดอัตโนมัติใน 3 ชั่วโมง กรุณาเติมโซลเวนท์โดยเร็ว</translation>
    </message>
    <message>
        <source>粘度故障:墨水粘度无法自动调整</source>
        <translation>ความหนืดผิดปกติ: ปรับความหนืดหมึกอัตโนมัติไม่ได้</translation>
    </message>
    <message>
        <source>1. 混合阀失灵，请冲洗或者更换混合阀;</source>
        <translation>1. วาล์วผสมเสีย กรุณาล้างหรือเปลี่ยนวาล์วผสม;</translation>
    </message>
    <message>
        <source>2. 墨水罐内的墨水异常，请更换新墨水;</source>
        <translation>2. หมึกในถังหมึกผิดปกติ กรุณาเปลี่ยนหมึกใหม่;</translation>
    </message>
    <message>
        <source>粘度计异常:</source>
        <translation>เครื่องวัดความหนืดผิดปกติ:</translation>
    </message>
    <message>
        <source>1. 泵前过滤网堵塞，请更换泵前滤网;</source>
        <translation>1. ไส้กรองก่อนปั๊มอุดตัน กรุณาเปลี่ยนไส้กรอง;</translation>
    </message>
    <message>
        <source>2. 粘度泵异常，请清洗或更换粘度泵;</source>
        <translation>2. ปั๊มความหนืดผิดปกติ กรุณาล้างหรือเปลี่ยนปั๊ม;</translation>
    </message>
    <message>
        <source>3. 粘度传感器异常，请检查传感器线路或者更换传感器.</source>
        <translation>3. เซนเซอร์ความหนืดผิดปกติ กรุณาตรวจสายเซนเซอร์หรือเปลี่ยนเซนเซอร์</translation>
    </message>
    <message>
        <source>粘度故障报警</source>
        <translation>เตือนความหนืดผิดปกติ</translation>
    </message>
    <message>
        <source>相位故障报警</source>
        <translation>เตือนเฟสผิดปกติ</translation>
    </message>
    <message>
        <source>相位故障：相位信号检测异常</source>
        <translation>เฟสผิดปกติ: สัญญาณเฟสผิดปกติ</translation>
    </message>
    <message>
        <source>1. 墨水分裂不正常，请调整墨水分裂;</source>
        <translation>1. การแตกหยดไม่ปกติ กรุณาปรับจุดแตกหยด;</translation>
    </message>
    <message>
        <source>2. 充电槽或者相检头脏污，请清洗充电槽和相检头;</source>
        <translation>2. อิเล็กโทรดชาร์จหรือหัวตรวจเฟสสกปรก กรุณาล้างทั้งสองจุด;</translation>
    </message>
    <message>
        <source>3. 放大板功能性异常，请更换放大板;</source>
        <translation>3. บอร์ดขยายสัญญาณเสีย กรุณาเปลี่ยนบอร์ด;</translation>
    </message>
    <message>
        <source>4. 相检头和墨线的距离过远，请检测喷头活动机构，调整相检头和墨线间的距离;</source>
        <translation>4. หัวตรวจเฟสอยู่ห่างเจ็ตหมึกเกินไป กรุณาตรวจกลไกหัวพิมพ์และปรับระยะระหว่างหัวตรวจเฟสกับเจ็ตหมึก;</translation>
    </message>
    <message>
        <source>5. 地线未接或者外界干扰，请连接地线或者隔离外界干扰;</source>
        <translation>5. ไม่ได้ต่อสายดินหรือมีสัญญาณรบกวน กรุณาต่อสายดินหรือแยกสัญญาณรบกวน;</translation>
    </message>
    <message>
        <source>6. 墨水质量异常，请更换新墨水。</source>
        <translation>6. คุณภาพหมึกผิดปกติ กรุณาเปลี่ยนหมึกใหม่</translation>
    </message>
    <message>
        <source>喷头盖开, 喷印无法正常进行!!!</source>
        <translation>ฝาครอบหัวพิมพ์เปิด พิมพ์ตามปกติไม่ได้!!!</translation>
    </message>
    <message>
        <source>高压故障，暂停打印</source>
        <translation>HV ผิดปกติ หยุดพิมพ์ชั่วคราว</translation>
    </message>
    <message>
        <source>高压故障，关回收槽</source>
        <translation>HV ผิดปกติ ปิดกัตเตอร์</translation>
    </message>
    <message>
        <source>高压故障，关回收槽和墨线</source>
        <translation>HV ผิดปกติ ปิดกัตเตอร์และเจ็ตหมึก</translation>
    </message>
    <message>
        <source>回收异常,墨线可能偏离.(%1)</source>
        <translation>หมึกไหลกลับผิดปกติ เจ็ตหมึกอาจเบี่ยง(%1)</translation>
    </message>
    <message>
        <source>回收故障.</source>
        <translation>กัตเตอร์ผิดปกติ</translation>
    </message>
    <message>
        <source>%1.%2[%3.%4]米/分</source>
        <translation>%1.%2[%3.%4]ม./นาที</translation>
    </message>
    <message>
        <source>齿轮泵转速</source>
        <translation>รอบปั๊มเฟือง</translation>
    </message>
    <message>
        <source>交替打印</source>
        <translation>พิมพ์สลับ</translation>
    </message>
    <message>
        <source>电眼交替</source>
        <translation>สลับโฟโต้เซล</translation>
    </message>
    <message>
        <source>列延时:%1点</source>
        <translation>หน่วงคอลัมน์:%1 จุด</translation>
    </message>
    <message>
        <source>相位故障:飞行时间错误!</source>
        <translation>เฟสผิดปกติ: เวลาบินผิดพลาด!</translation>
    </message>
    <message>
        <source>相位故障:相位检测错误!</source>
        <translation>เฟสผิดปกติ: ตรวจเฟสผิดพลาด!</translation>
    </message>
    <message>
        <source>相位故障，准备关机</source>
        <translation>เฟสผิดปกติ เตรียมปิดเครื่อง</translation>
    </message>
    <message>
        <source>相位故障，屏蔽DAC输出</source>
        <translation>เฟสผิดปกติ ปิดกั้นเอาต์พุต DAC</translation>
    </message>
    <message>
        <source>相位故障，屏蔽充电</source>
        <translation>เฟสผิดปกติ ปิดกั้นการชาร์จ</translation>
    </message>
    <message>
        <source>相位故障，暂停打印</source>
        <translation>เฟสผิดปกติ หยุดพิมพ์ชั่วคราว</translation>
    </message>
</context>
<context>
    <name>MyFileDialog</name>
    <message>
        <source>确定</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>应用</source>
        <translation>ใช้ค่านี้</translation>
    </message>
    <message>
        <source>手动设定</source>
        <translation>ตั้งเอง</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>IP设置错误!</source>
        <translation>ตั้งค่า IP ผิด!</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>ใช้งานสำเร็จ</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>ไม่ได้เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>ไม่ทำงาน</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>กำลังสแกน</translation>
    </message>
    <message>
        <source>Authenticating</source>
        <translation>กำลังยืนยันตัวตน</translation>
    </message>
    <message>
        <source>Associating</source>
        <translation>กำลังเชื่อมโยง</translation>
    </message>
    <message>
        <source>Associated</source>
        <translation>เชื่อมโยงแล้ว</translation>
    </message>
    <message>
        <source>4-Way Handshake</source>
        <translation>แฮนด์เชค 4 ทาง</translation>
    </message>
    <message>
        <source>Group Handshake</source>
        <translation>แฮนด์เชคกลุ่ม</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <source>Could not get status from wpa_supplicant</source>
        <translation>อ่านสถานะจาก wpa_supplicant ไม่ได้</translation>
    </message>
    <message>
        <source>Select any network</source>
        <translation>เครือข่ายใดก็ได้</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>เชื่อมต่อแล้ว</translation>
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
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA Pre-Shared Key Error</source>
        <translation>คีย์ WPA ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>WPA-PSK requires a passphrase of 8 to 63 characters
or 64 hex digit PSK</source>
        <translation>WPA-PSK ต้องใช้รหัสผ่าน 8 ถึง 63 ตัวอักษร
หรือ PSK เลขฐานสิบหก 64 หลัก</translation>
    </message>
    <message>
        <source>wpa_gui</source>
        <translation>wpa_gui</translation>
    </message>
    <message>
        <source>Key and password may not hold quotation marks or control characters.</source>
        <translation>คีย์และรหัสผ่านต้องไม่มีเครื่องหมายคำพูดหรืออักขระควบคุม</translation>
    </message>
    <message>
        <source>Choose a network of 1 to 32 bytes from the scan.</source>
        <translation>เลือกเครือข่ายขนาด 1 ถึง 32 ไบต์จากการสแกน</translation>
    </message>
    <message>
        <source>Failed to add network to wpa_supplicant
configuration.</source>
        <translation>เพิ่มเครือข่ายในการตั้งค่า
wpa_supplicant ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to enable network in wpa_supplicant
configuration.</source>
        <translation>เปิดใช้เครือข่ายในการตั้งค่า
wpa_supplicant ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Choose a configured network to remove.</source>
        <translation>เลือกเครือข่ายที่ตั้งค่าไว้ที่จะลบ</translation>
    </message>
    <message>
        <source>This will permanently remove the network
from the configuration. Do you really want
to remove this network?</source>
        <translation>เครือข่ายจะถูกลบออกจากการตั้งค่า
อย่างถาวร ต้องการลบ
เครือข่ายนี้จริงหรือไม่?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Failed to remove network from wpa_supplicant
configuration.</source>
        <translation>ลบเครือข่ายออกจากการตั้งค่า
wpa_supplicant ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>是否去获取数据!</source>
        <translation>ดึงข้อมูลหรือไม่!</translation>
    </message>
    <message>
        <source>获取数据中...</source>
        <translation>กำลังดึงข้อมูล...</translation>
    </message>
    <message>
        <source>上报数据中...</source>
        <translation>กำลังส่งข้อมูล...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>有线LAN</source>
        <translation>LAN แบบสาย</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>มาสก์:</translation>
    </message>
    <message>
        <source>GW:</source>
        <translation>เกตเวย์:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>设备码:</source>
        <translation>รหัสเครื่อง:</translation>
    </message>
    <message>
        <source>服务IP:</source>
        <translation>IP เซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>服务端口:</source>
        <translation>พอร์ตเซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>应用配置</source>
        <translation>ใช้การตั้งค่า</translation>
    </message>
    <message>
        <source>获取数据</source>
        <translation>ดึงข้อมูล</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>ทดสอบ</translation>
    </message>
    <message>
        <source>去掉数字码</source>
        <translation>ไม่ใช้รหัสตัวเลข</translation>
    </message>
    <message>
        <source>去掉QR码</source>
        <translation>ไม่ใช้ QR</translation>
    </message>
    <message>
        <source>主获取数据按钮</source>
        <translation>ปุ่มดึงข้อมูลหลัก</translation>
    </message>
    <message>
        <source>WiFi:</source>
        <translation>WiFi:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>สถานะ:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Network:</source>
        <translation>เครือข่าย:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>ตัดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>ScanSSID</source>
        <translation>สแกน SSID</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>สแกน</translation>
    </message>
    <message>
        <source>auth:</source>
        <translation>ยืนยัน:</translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>การเข้ารหัส:</translation>
    </message>
    <message>
        <source>PSK:</source>
        <translation>PSK:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>AddNetwork</source>
        <translation>เพิ่มเครือข่าย</translation>
    </message>
    <message>
        <source>Plaintext (open / no authentication)</source>
        <translation>ไม่เข้ารหัส (เปิด / ไม่ยืนยันตัวตน)</translation>
    </message>
    <message>
        <source>Static WEP (no authentication)</source>
        <translation>WEP แบบคงที่ (ไม่ยืนยันตัวตน)</translation>
    </message>
    <message>
        <source>Static WEP (Shared Key authentication)</source>
        <translation>WEP แบบคงที่ (คีย์ร่วม)</translation>
    </message>
    <message>
        <source>IEEE 802.1X</source>
        <translation>IEEE 802.1X</translation>
    </message>
    <message>
        <source>WPA-Personal (PSK)</source>
        <translation>WPA-ส่วนตัว (PSK)</translation>
    </message>
    <message>
        <source>WPA-Enterprise (EAP)</source>
        <translation>WPA-องค์กร (EAP)</translation>
    </message>
    <message>
        <source>WPA2-Personal (PSK)</source>
        <translation>WPA2-ส่วนตัว (PSK)</translation>
    </message>
    <message>
        <source>WPA2-Enterprise (EAP)</source>
        <translation>WPA2-องค์กร (EAP)</translation>
    </message>
    <message>
        <source>未上报的已用码已达%1条，上报完成前不能获取新数据</source>
        <translation>มีรายงานรหัสที่ใช้แล้วที่ยังไม่ได้ส่ง %1 รายการ: รับข้อมูลใหม่ไม่ได้จนกว่าจะส่งรายงานเสร็จ</translation>
    </message>
</context>
<context>
    <name>OtherInfo</name>
    <message>
        <source>提示</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>ใช้งานสำเร็จ</translation>
    </message>
    <message>
        <source>点</source>
        <translation>จุด</translation>
    </message>
    <message>
        <source>解锁相位</source>
        <translation>ปลดล็อกเฟส</translation>
    </message>
    <message>
        <source>锁定相位</source>
        <translation>ล็อกเฟส</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>频闪灯周期:</source>
        <translation>รอบสโตรบ:</translation>
    </message>
    <message>
        <source>相位偏移:</source>
        <translation>เฟสออฟเซ็ต:</translation>
    </message>
    <message>
        <source>相位位置：</source>
        <translation>ตำแหน่งเฟส:</translation>
    </message>
    <message>
        <source>相位检测电压:</source>
        <translation>แรงดันตรวจเฟส:</translation>
    </message>
    <message>
        <source>相检:</source>
        <translation>ตรวจเฟส:</translation>
    </message>
    <message>
        <source>飞行时间：</source>
        <translation>เวลาบิน:</translation>
    </message>
    <message>
        <source>检测墨点数量:</source>
        <translation>หยดที่ตรวจ:</translation>
    </message>
    <message>
        <source>检测延时:</source>
        <translation>หน่วงตรวจ:</translation>
    </message>
    <message>
        <source>充电占空比100％</source>
        <translation>ชาร์จ 100％</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>ใช้ค่านี้</translation>
    </message>
</context>
<context>
    <name>PicEdit</name>
    <message>
        <source>插入模式</source>
        <translation>โหมดแทรก</translation>
    </message>
    <message>
        <source>修改模式</source>
        <translation>โหมดแก้ไข</translation>
    </message>
    <message>
        <source>编辑现有的多字体文件<byte value="xd"/>
请使用修改模式!!!</source>
        <translation>แก้ไขไฟล์หลายฟอนต์ที่มีอยู่<byte value="xd"/>
กรุณาใช้โหมดแก้ไข!!!</translation>
    </message>
    <message>
        <source>放大倍数:%1</source>
        <translation>ขยาย:%1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>点阵信息不能插入这种变量！</source>
        <translation>แทรกตัวแปรชนิดนี้ในข้อความดอทเมทริกซ์ไม่ได้!</translation>
    </message>
    <message>
        <source>本条信息的变量超过规定数量！</source>
        <translation>ตัวแปรในข้อความนี้เกินจำนวนที่กำหนด!</translation>
    </message>
    <message>
        <source>图片已经改变，是否保存?</source>
        <translation>รูปภาพมีการเปลี่ยนแปลง บันทึกหรือไม่?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>ไม่บันทึก</translation>
    </message>
    <message>
        <source>文件名:)</source>
        <translation>ชื่อไฟล์:)</translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation>ชื่อไฟล์:</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>字库保存失败: %1</source>
        <translation>บันทึกฟอนต์ล้มเหลว: %1</translation>
    </message>
    <message>
        <source>返回信息编辑</source>
        <translation>กลับไปแก้ไขข้อความ</translation>
    </message>
    <message>
        <source>文件保存为...</source>
        <translation>บันทึกไฟล์เป็น...</translation>
    </message>
    <message>
        <source>文件另存为...</source>
        <translation>บันทึกไฟล์เป็น...</translation>
    </message>
    <message>
        <source>是否立即喷印当前的文件?</source>
        <translation>พิมพ์ไฟล์ปัจจุบันทันทีหรือไม่?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>否</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>字库保存</source>
        <translation>บันทึกฟอนต์</translation>
    </message>
    <message>
        <source>请选择字体,打开键盘并输入要编辑的字符</source>
        <translation>เลือกฟอนต์ เปิดแป้นพิมพ์ แล้วป้อนอักขระที่จะแก้ไข</translation>
    </message>
    <message>
        <source>字库编辑</source>
        <translation>แก้ไขฟอนต์</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘,点击空白处关闭</source>
        <translation>แตะตารางเพื่อเปิดแป้นพิมพ์ แตะที่ว่างเพื่อปิด</translation>
    </message>
    <message>
        <source>按回车键(Enter)可增加新行. 选择字体，光栅会自动调整</source>
        <translation>กด Enter เพื่อเพิ่มบรรทัดใหม่ ตารางจะปรับตามฟอนต์ที่เลือก</translation>
    </message>
    <message>
        <source>选择［字体］可改变光标大小.</source>
        <translation>เลือก [ฟอนต์] เพื่อเปลี่ยนขนาดเคอร์เซอร์</translation>
    </message>
    <message>
        <source>选择［绘图］方式，可以绘制任意图形</source>
        <translation>เลือก [วาด] เพื่อวาดรูปใดก็ได้</translation>
    </message>
    <message>
        <source>光标不匹配时，不能输入或删除.</source>
        <translation>เมื่อเคอร์เซอร์ไม่ตรงกัน จะป้อนหรือลบไม่ได้</translation>
    </message>
    <message>
        <source>点击空白处可关闭键盘.</source>
        <translation>แตะที่ว่างเพื่อปิดแป้นพิมพ์</translation>
    </message>
    <message>
        <source>通过［字库编辑］功能，用户可以自定义新字符</source>
        <translation>ใช้ [แก้ไขฟอนต์] เพื่อสร้างอักขระใหม่เอง</translation>
    </message>
    <message>
        <source>选择［文本模式］可切换到主界面编辑方式.</source>
        <translation>เลือก [โหมดข้อความ] เพื่อสลับไปแก้ไขที่หน้าจอหลัก</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘,点击空白处关闭键盘</source>
        <translation>แตะตารางเพื่อเปิดแป้นพิมพ์ แตะที่ว่างเพื่อปิดแป้นพิมพ์</translation>
    </message>
    <message>
        <source>使用［字库编辑］功能，用户可自己修改字形</source>
        <translation>ใช้ [แก้ไขฟอนต์] เพื่อแก้รูปตัวอักษรเอง</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>开启软键盘</source>
        <translation>แป้นพิมพ์</translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation>ตัวแปร</translation>
    </message>
    <message>
        <source>保存/打印</source>
        <translation>บันทึก/พิมพ์</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>ย่อ</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>ขยาย</translation>
    </message>
    <message>
        <source>5点阵</source>
        <translation>5 จุด</translation>
    </message>
    <message>
        <source>7点阵</source>
        <translation>7 จุด</translation>
    </message>
    <message>
        <source>9点阵</source>
        <translation>9 จุด</translation>
    </message>
    <message>
        <source>12点阵宋体</source>
        <translation>12 จุด Song</translation>
    </message>
    <message>
        <source>16点阵宋体</source>
        <translation>16 จุด Song</translation>
    </message>
    <message>
        <source>16点阵黑体</source>
        <translation>16 จุด Hei</translation>
    </message>
    <message>
        <source>24点阵宋体</source>
        <translation>24 จุด Song</translation>
    </message>
    <message>
        <source>24点阵黑体</source>
        <translation>24 จุด Hei</translation>
    </message>
    <message>
        <source>列高</source>
        <translation>สูงคอลัมน์</translation>
    </message>
    <message>
        <source>无加粗</source>
        <translation>ไม่หนา</translation>
    </message>
    <message>
        <source>加粗1倍</source>
        <translation>หนา x1</translation>
    </message>
    <message>
        <source>加粗2倍</source>
        <translation>หนา x2</translation>
    </message>
    <message>
        <source>光栅［X:Y］</source>
        <translation>ตาราง [X:Y]</translation>
    </message>
    <message>
        <source>放大比例</source>
        <translation>อัตราขยาย</translation>
    </message>
    <message>
        <source> 插入模式</source>
        <translation> โหมดแทรก</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>CURR[X,Y]</source>
        <translation>CURR[X,Y]</translation>
    </message>
    <message>
        <source>新建信息</source>
        <translation>ข้อความใหม่</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>เปิดไฟล์</translation>
    </message>
    <message>
        <source>字符间距</source>
        <translation>ระยะอักขระ</translation>
    </message>
    <message>
        <source>插入/修改</source>
        <translation>แทรก/แก้ไข</translation>
    </message>
    <message>
        <source>删除字符</source>
        <translation>ลบอักขระ</translation>
    </message>
    <message>
        <source>插入图片</source>
        <translation>แทรกรูปภาพ</translation>
    </message>
    <message>
        <source>保存为</source>
        <translation>เก็บเป็น</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>ตาราง</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>หนา</translation>
    </message>
    <message>
        <source>显示控制符</source>
        <translation>แสดงอักขระควบคุม</translation>
    </message>
    <message>
        <source>行首</source>
        <translation>ต้นบรรทัด</translation>
    </message>
    <message>
        <source>行尾</source>
        <translation>ท้ายบรรทัด</translation>
    </message>
    <message>
        <source>字符光标</source>
        <translation>เคอร์เซอร์อักขระ</translation>
    </message>
    <message>
        <source>像素光标</source>
        <translation>เคอร์เซอร์พิกเซล</translation>
    </message>
    <message>
        <source>编辑现有的多字体</source>
        <translation>แก้ไขหลายฟอนต์</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘，点击空白处关闭 </source>
        <translation>แตะตารางเพื่อเปิดแป้นพิมพ์ แตะที่ว่างเพื่อปิด </translation>
    </message>
</context>
<context>
    <name>PicWidget</name>
    <message>
        <source>警告</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>最大支持宽度:%1 高度:%2  当前请求:%3 x %4</source>
        <translation>กว้างสูงสุด:%1 สูง:%2  ที่ขอ:%3 x %4</translation>
    </message>
    <message>
        <source>编辑字符:%1</source>
        <translation>แก้อักขระ:%1</translation>
    </message>
    <message>
        <source>[%1行,%2列]</source>
        <translation>[%1 แถว,%2 คอลัมน์]</translation>
    </message>
    <message>
        <source>光标[%1,%2]</source>
        <translation>เคอร์เซอร์[%1,%2]</translation>
    </message>
    <message>
        <source>请新创建图片</source>
        <translation>กรุณาสร้างรูปภาพใหม่</translation>
    </message>
    <message>
        <source>文件:%1 无法打开</source>
        <translation>ไฟล์:%1 เปิดไม่ได้</translation>
    </message>
    <message>
        <source>请新创建建图片</source>
        <translation>กรุณาสร้างรูปภาพใหม่</translation>
    </message>
    <message>
        <source>请输入要编辑的字符</source>
        <translation>กรุณาป้อนอักขระที่จะแก้ไข</translation>
    </message>
    <message>
        <source>信息中的变量数超过了最大值（8）！请减小变量数.</source>
        <translation>ตัวแปรในข้อความเกินสูงสุด (8)! กรุณาลดจำนวนตัวแปร</translation>
    </message>
</context>
<context>
    <name>PrintNet</name>
    <message>
        <source>远程主机拒绝连接</source>
        <translation>โฮสต์ปลายทางปฏิเสธการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>远程主机关闭连接</source>
        <translation>โฮสต์ปลายทางปิดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>远程主机未找到</source>
        <translation>ไม่พบโฮสต์ปลายทาง</translation>
    </message>
    <message>
        <source>连接到远程主机超时</source>
        <translation>เชื่อมต่อโฮสต์ปลายทางหมดเวลา</translation>
    </message>
    <message>
        <source>远程主机拒绝访问</source>
        <translation>โฮสต์ปลายทางปฏิเสธการเข้าถึง</translation>
    </message>
    <message>
        <source>内容未找到</source>
        <translation>ไม่พบเนื้อหา</translation>
    </message>
    <message>
        <source>通信失败</source>
        <translation>สื่อสารล้มเหลว</translation>
    </message>
    <message>
        <source>JSON获取成功!</source>
        <translation>รับ JSON สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>PrintSetting</name>
    <message>
        <source>提示</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>喷印间隔太小,无法正常打印!!!</source>
        <translation>ระยะพิมพ์น้อยเกินไป พิมพ์ตามปกติไม่ได้!!!</translation>
    </message>
    <message>
        <source>字体宽度为0!!!</source>
        <translation>ความกว้างฟอนต์เป็น 0!!!</translation>
    </message>
    <message>
        <source>原字体宽度(%1mm)已不适用于新设置的喷印间隔，已自动调整到最大允许值(%2mm)!</source>
        <translation>ความกว้างฟอนต์เดิม (%1mm) ไม่เหมาะกับระยะพิมพ์ใหม่ ปรับเป็นค่าสูงสุดที่อนุญาต (%2mm) อัตโนมัติแล้ว!</translation>
    </message>
    <message>
        <source>字体宽度太小,打印字体将会被严重压缩!
建议最小字体宽度为:%1
建议最小喷印间隔为:%2</source>
        <translation>ความกว้างฟอนต์เล็กเกินไป ตัวอักษรจะถูกบีบมาก!
ความกว้างฟอนต์ต่ำสุดที่แนะนำ: %1
ระยะพิมพ์ต่ำสุดที่แนะนำ: %2</translation>
    </message>
    <message>
        <source>分段计米</source>
        <translation>นับเมตรเป็นช่วง</translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation>ป้อนรหัสผ่าน</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>密码错误次数过多，请30秒后再试</source>
        <translation>ใส่รหัสผิดหลายครั้งเกินไป กรุณาลองใหม่ใน 30 วินาที</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source> 不存在</source>
        <translation> ไม่มีอยู่</translation>
    </message>
    <message>
        <source>米标显示</source>
        <translation>แสดงเครื่องหมายเมตร</translation>
    </message>
    <message>
        <source>跳米设置</source>
        <translation>ตั้งค่าข้ามเมตร</translation>
    </message>
    <message>
        <source>取消授权</source>
        <translation>ยกเลิกสิทธิ์</translation>
    </message>
    <message>
        <source>打印电压缩放</source>
        <translation>สเกลแรงดันพิมพ์</translation>
    </message>
    <message>
        <source>计数器3设置</source>
        <translation>ตั้งค่าตัวนับ 3</translation>
    </message>
    <message>
        <source>计数器1设置</source>
        <translation>ตั้งค่าตัวนับ 1</translation>
    </message>
    <message>
        <source>计数器2设置</source>
        <translation>ตั้งค่าตัวนับ 2</translation>
    </message>
    <message>
        <source>计数器设置</source>
        <translation>ตั้งค่าตัวนับ</translation>
    </message>
    <message>
        <source>超高速</source>
        <translation>เร็วพิเศษ</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>เร็วสูง</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>มาตรฐาน</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>ใช้งานสำเร็จ</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>是否确认使用推荐设置?</source>
        <translation>ยืนยันใช้การตั้งค่าที่แนะนำ?</translation>
    </message>
    <message>
        <source>字体宽度不能为0</source>
        <translation>ความกว้างฟอนต์ต้องไม่เป็น 0</translation>
    </message>
    <message>
        <source>解锁脉冲计数</source>
        <translation>ปลดล็อกนับพัลส์</translation>
    </message>
    <message>
        <source>锁定脉冲计数</source>
        <translation>ล็อกนับพัลส์</translation>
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
        <translation>กำลังพิมพ์ชุดตั้งค่าที่ %1 ลบไม่ได้</translation>
    </message>
    <message>
        <source>是否确认删除第%1组设置?</source>
        <translation>ยืนยันลบชุดตั้งค่าที่ %1?</translation>
    </message>
    <message>
        <source>是否确认删除全部设置?</source>
        <translation>ยืนยันลบการตั้งค่าทั้งหมด?</translation>
    </message>
    <message>
        <source>是否确认清零计数器1的循环值已经打印次数?</source>
        <translation>ยืนยันล้างจำนวนครั้งที่พิมพ์ของค่าวนตัวนับ 1?</translation>
    </message>
    <message>
        <source>是否确认清零计数器2的循环值已经打印次数?</source>
        <translation>ยืนยันล้างจำนวนครั้งที่พิมพ์ของค่าวนตัวนับ 2?</translation>
    </message>
    <message>
        <source>打印模式:</source>
        <translation>โหมดพิมพ์:</translation>
    </message>
    <message>
        <source>字体宽度:</source>
        <translation>กว้างฟอนต์:</translation>
    </message>
    <message>
        <source>字体加粗:</source>
        <translation>หนาฟอนต์:</translation>
    </message>
    <message>
        <source>首行电压(%): </source>
        <translation>แรงดันแถวแรก(%): </translation>
    </message>
    <message>
        <source>行末电压(%): </source>
        <translation>แรงดันท้ายแถว(%): </translation>
    </message>
    <message>
        <source>字高设置(%): </source>
        <translation>สูงอักษร(%): </translation>
    </message>
    <message>
        <source>回收故障处理</source>
        <translation>จัดการกัตเตอร์ผิดปกติ</translation>
    </message>
    <message>
        <source>超速暂停打印</source>
        <translation>เร็วเกินหยุดพิมพ์</translation>
    </message>
    <message>
        <source>故障停止走米</source>
        <translation>ผิดปกติหยุดนับเมตร</translation>
    </message>
    <message>
        <source>信息上下颠倒</source>
        <translation>กลับบน-ล่าง</translation>
    </message>
    <message>
        <source>相位故障关机</source>
        <translation>เฟสผิดปกติปิดเครื่อง</translation>
    </message>
    <message>
        <source>相位故障不打印</source>
        <translation>เฟสผิดปกติไม่พิมพ์</translation>
    </message>
    <message>
        <source>电眼误触禁止</source>
        <translation>กันโฟโต้เซลทริกผิด</translation>
    </message>
    <message>
        <source>信息左右颠倒</source>
        <translation>กลับซ้าย-ขวา</translation>
    </message>
    <message>
        <source>不打印走米</source>
        <translation>ไม่พิมพ์ยังนับเมตร</translation>
    </message>
    <message>
        <source>省点</source>
        <translation>ประหยัดจุด</translation>
    </message>
    <message>
        <source>调整电压</source>
        <translation>ปรับแรงดัน</translation>
    </message>
    <message>
        <source>自然数计米</source>
        <translation>นับเมตรจำนวนเต็ม</translation>
    </message>
    <message>
        <source>高压故障关回收槽</source>
        <translation>HV ผิดปกติปิดกัตเตอร์</translation>
    </message>
    <message>
        <source>字形优化</source>
        <translation>ปรับรูปอักษร</translation>
    </message>
    <message>
        <source>常用设置</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>懒惰模式</source>
        <translation>โหมดขี้เกียจ</translation>
    </message>
    <message>
        <source>贪婪模式</source>
        <translation>โหมดละโมบ</translation>
    </message>
    <message>
        <source>均衡模式</source>
        <translation>โหมดสมดุล</translation>
    </message>
    <message>
        <source>慢速1</source>
        <translation>ช้า 1</translation>
    </message>
    <message>
        <source>慢速2</source>
        <translation>ช้า 2</translation>
    </message>
    <message>
        <source>慢速3</source>
        <translation>ช้า 3</translation>
    </message>
    <message>
        <source>慢速4</source>
        <translation>ช้า 4</translation>
    </message>
    <message>
        <source>慢速5</source>
        <translation>ช้า 5</translation>
    </message>
    <message>
        <source>慢速6</source>
        <translation>ช้า 6</translation>
    </message>
    <message>
        <source>慢速7</source>
        <translation>ช้า 7</translation>
    </message>
    <message>
        <source>慢速8</source>
        <translation>ช้า 8</translation>
    </message>
    <message>
        <source>慢速9</source>
        <translation>ช้า 9</translation>
    </message>
    <message>
        <source>点距调整电压位置:</source>
        <translation>ตำแหน่งแรงดันปรับระยะจุด:</translation>
    </message>
    <message>
        <source>点距调整值(默认为0):</source>
        <translation>ค่าปรับระยะจุด(ค่าเริ่มต้น 0):</translation>
    </message>
    <message>
        <source>去除冗点模式(默认懒惰):</source>
        <translation>โหมดตัดจุดเกิน(ค่าเริ่มต้นขี้เกียจ):</translation>
    </message>
    <message>
        <source>行末调整点数(默认为0):</source>
        <translation>จุดปรับท้ายแถว(ค่าเริ่มต้น 0):</translation>
    </message>
    <message>
        <source>行末调整点模式:</source>
        <translation>โหมดปรับจุดท้ายแถว:</translation>
    </message>
    <message>
        <source>行末点微调(‰): </source>
        <translation>ปรับละเอียดท้ายแถว(‰): </translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message>
        <source>电线电缆</source>
        <translation>สายไฟและเคเบิล</translation>
    </message>
    <message>
        <source>制药/食品/电子</source>
        <translation>ยา/อาหาร/อิเล็กทรอนิกส์</translation>
    </message>
    <message>
        <source>建筑管材</source>
        <translation>ท่อก่อสร้าง</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>新放大板</source>
        <translation>บอร์ดขยายใหม่</translation>
    </message>
    <message>
        <source>高速模式</source>
        <translation>โหมดความเร็วสูง</translation>
    </message>
    <message>
        <source>快</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>每条信息只打印一次</source>
        <translation>พิมพ์แต่ละข้อความครั้งเดียว</translation>
    </message>
    <message>
        <source>检测回收槽</source>
        <translation>ตรวจกัตเตอร์</translation>
    </message>
    <message>
        <source>使用推荐设置</source>
        <translation>ใช้ค่าที่แนะนำ</translation>
    </message>
    <message>
        <source>不检测喷头盖</source>
        <translation>ไม่ตรวจฝาครอบ</translation>
    </message>
    <message>
        <source>非字宽</source>
        <translation>ไม่ใช้กว้างอักษร</translation>
    </message>
    <message>
        <source>使用齿轮泵</source>
        <translation>ใช้ปั๊มเฟือง</translation>
    </message>
    <message>
        <source>使用回收泵</source>
        <translation>ใช้ปั๊มกัตเตอร์</translation>
    </message>
    <message>
        <source>复位发送打印数据</source>
        <translation>รีเซ็ตส่งข้อมูลพิมพ์</translation>
    </message>
    <message>
        <source>齿轮泵转速预警值</source>
        <translation>เตือนรอบปั๊มเฟือง</translation>
    </message>
    <message>
        <source>高压阈值：</source>
        <translation>เกณฑ์ HV:</translation>
    </message>
    <message>
        <source>导出随机码文本</source>
        <translation>ส่งออกรหัสสุ่ม</translation>
    </message>
    <message>
        <source>交替扫描隔点(默认为1):</source>
        <translation>ข้ามจุดสแกนสลับ(ค่าเริ่มต้น 1):</translation>
    </message>
    <message>
        <source>扫描颠倒</source>
        <translation>สแกนกลับด้าน</translation>
    </message>
    <message>
        <source>冗点比例(默认为0%):</source>
        <translation>สัดส่วนจุดเกิน(ค่าเริ่มต้น 0%):</translation>
    </message>
    <message>
        <source>打印时绿灯常亮</source>
        <translation>ไฟเขียวติดขณะพิมพ์</translation>
    </message>
    <message>
        <source>起始值: </source>
        <translation>ค่าเริ่ม: </translation>
    </message>
    <message>
        <source>结束值: </source>
        <translation>ค่าสิ้นสุด: </translation>
    </message>
    <message>
        <source>重复数: </source>
        <translation>จำนวนซ้ำ: </translation>
    </message>
    <message>
        <source>增量值: </source>
        <translation>ค่าเพิ่ม: </translation>
    </message>
    <message>
        <source>当前值: </source>
        <translation>ค่าปัจจุบัน: </translation>
    </message>
    <message>
        <source>重设值</source>
        <translation>ค่ารีเซ็ต</translation>
    </message>
    <message>
        <source>清零</source>
        <translation>ล้างเป็นศูนย์</translation>
    </message>
    <message>
        <source>小数点位数</source>
        <translation>ทศนิยม</translation>
    </message>
    <message>
        <source>可变长度</source>
        <translation>ความยาวแปรผัน</translation>
    </message>
    <message>
        <source>跳米数: </source>
        <translation>จำนวนเมตรข้าม: </translation>
    </message>
    <message>
        <source>跳米打印</source>
        <translation>พิมพ์ข้ามเมตร</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>ตัวนับ 1</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>ตัวนับ 2</translation>
    </message>
    <message>
        <source>计数器3</source>
        <translation>ตัวนับ 3</translation>
    </message>
    <message>
        <source>复位到起始值</source>
        <translation>รีเซ็ตเป็นค่าเริ่ม</translation>
    </message>
    <message>
        <source>生产日期:</source>
        <translation>วันที่ผลิต:</translation>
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
        <translation>เก็บค่านับเมื่อปิดเครื่อง</translation>
    </message>
    <message>
        <source>有效期(天):</source>
        <translation>หมดอายุ(วัน):</translation>
    </message>
    <message>
        <source>循环产品计数</source>
        <translation>นับสินค้าแบบวน</translation>
    </message>
    <message>
        <source>分段计米1</source>
        <translation>นับเมตรช่วง 1</translation>
    </message>
    <message>
        <source>分段计米2</source>
        <translation>นับเมตรช่วง 2</translation>
    </message>
    <message>
        <source>添 加</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>插 入</source>
        <translation>แทรก</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>เลื่อนขึ้น</translation>
    </message>
    <message>
        <source>全部删除</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>清零循环</source>
        <translation>ล้างค่าวน</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>เลื่อนลง</translation>
    </message>
    <message>
        <source>起始位置: </source>
        <translation>ตำแหน่งเริ่ม: </translation>
    </message>
    <message>
        <source>交替间隔: </source>
        <translation>ช่วงสลับ: </translation>
    </message>
    <message>
        <source>重复次数: </source>
        <translation>จำนวนครั้งซ้ำ: </translation>
    </message>
    <message>
        <source>无交替</source>
        <translation>ไม่สลับ</translation>
    </message>
    <message>
        <source>普通交替</source>
        <translation>สลับปกติ</translation>
    </message>
    <message>
        <source>电眼触发交替</source>
        <translation>สลับด้วยโฟโต้เซล</translation>
    </message>
    <message>
        <source>首尾交替</source>
        <translation>สลับหัว-ท้าย</translation>
    </message>
    <message>
        <source> 距离尾部(mm):</source>
        <translation> ระยะจากท้าย(mm):</translation>
    </message>
    <message>
        <source>隐藏打印值</source>
        <translation>ค่าพิมพ์ซ่อน</translation>
    </message>
    <message>
        <source>打印条件倍数值:</source>
        <translation>ตัวคูณเงื่อนไขพิมพ์:</translation>
    </message>
    <message>
        <source>隐藏值米标:</source>
        <translation>เครื่องหมายเมตรค่าซ่อน:</translation>
    </message>
    <message>
        <source>使用隐藏功能时必须使用计数器1 </source>
        <translation>ใช้ฟังก์ชันซ่อนต้องใช้ตัวนับ 1 </translation>
    </message>
    <message>
        <source>交替打印设置</source>
        <translation>ตั้งค่าพิมพ์สลับ</translation>
    </message>
    <message>
        <source>更换信息文件时执行的动作:</source>
        <translation>เมื่อเปลี่ยนไฟล์ข้อความ:</translation>
    </message>
    <message>
        <source>产品计数器自动清0</source>
        <translation>ล้างตัวนับสินค้าอัตโนมัติ</translation>
    </message>
    <message>
        <source>总产品计数器自动清0</source>
        <translation>ล้างตัวนับรวมอัตโนมัติ</translation>
    </message>
    <message>
        <source>外接显示屏:</source>
        <translation>จอแสดงผลภายนอก:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>小屏</source>
        <translation>จอเล็ก</translation>
    </message>
    <message>
        <source>大屏</source>
        <translation>จอใหญ่</translation>
    </message>
    <message>
        <source>显示屏显示:</source>
        <translation>จอแสดง:</translation>
    </message>
    <message>
        <source>总产品计数值</source>
        <translation>จำนวนสินค้ารวม</translation>
    </message>
    <message>
        <source>整体缩放(%) :</source>
        <translation>สเกลรวม(%) :</translation>
    </message>
    <message>
        <source>墨线时间:</source>
        <translation>เวลาเจ็ตหมึก:</translation>
    </message>
    <message>
        <source>开机次数:</source>
        <translation>จำนวนครั้งเปิดเครื่อง:</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>ใช้ค่านี้</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>墨线时间</source>
        <translation>เวลาเจ็ตหมึก</translation>
    </message>
    <message>
        <source>builTime:%1</source>
        <translation>เวลาสร้าง: %1</translation>
    </message>
    <message>
        <source>fpgaVersionNum: %1</source>
        <translation>หมายเลขรุ่น FPGA: %1</translation>
    </message>
    <message>
        <source>FPGAType: %1</source>
        <translation>ชนิด FPGA: %1</translation>
    </message>
    <message>
        <source>FPGAChip: %1</source>
        <translation>ชิป FPGA: %1</translation>
    </message>
    <message>
        <source>FPGAVersion: %1</source>
        <translation>รุ่น FPGA: %1</translation>
    </message>
    <message>
        <source>提示：交替参数不正确</source>
        <translation>หมายเหตุ: ค่าการพิมพ์สลับไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>要求：起始位置&lt;交替间隔</source>
        <translation>ข้อกำหนด: ตำแหน่งเริ่ม &lt; ช่วงสลับ</translation>
    </message>
    <message>
        <source>要求：（重复次数+起始位置）&lt;交替间隔</source>
        <translation>ข้อกำหนด: (จำนวนซ้ำ + ตำแหน่งเริ่ม) &lt; ช่วงสลับ</translation>
    </message>
    <message>
        <source>随机码文件为空，不需要导出</source>
        <translation>ไฟล์รหัสสุ่มว่างเปล่า ไม่ต้องส่งออก</translation>
    </message>
    <message>
        <source>随机码文本将展出到U盘，请插入U盘</source>
        <translation>จะส่งออกรหัสสุ่มไปยัง USB กรุณาเสียบ USB</translation>
    </message>
    <message>
        <source>正在导出随机码文件到U盘......</source>
        <translation>กำลังส่งออกไฟล์รหัสสุ่มไปยัง USB......</translation>
    </message>
    <message>
        <source>是否立即重新计米?</source>
        <translation>เริ่มนับเมตรใหม่ทันทีหรือไม่?</translation>
    </message>
    <message>
        <source>提示：可变长度参数不正确</source>
        <translation>หมายเหตุ: ค่าความยาวแปรผันไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>要求：调整长度小于喷印间隔</source>
        <translation>ข้อกำหนด: ความยาวปรับต้องน้อยกว่าระยะพิมพ์</translation>
    </message>
</context>
<context>
    <name>PulseNumFix</name>
    <message>
        <source>根据速度</source>
        <translation>ตามความเร็ว</translation>
    </message>
    <message>
        <source>根据喷印</source>
        <translation>ตามการพิมพ์</translation>
    </message>
    <message>
        <source>根据脉冲数</source>
        <translation>ตามจำนวนพัลส์</translation>
    </message>
    <message>
        <source>根据同步器参数</source>
        <translation>ตามเอ็นโค้ดเดอร์</translation>
    </message>
    <message>
        <source>实际皮带速度(毫米/秒):</source>
        <translation>ความเร็วสายพานจริง(มม./วินาที):</translation>
    </message>
    <message>
        <source>实际喷印间隔长度(毫米):</source>
        <translation>ระยะพิมพ์จริง(มม.):</translation>
    </message>
    <message>
        <source>长度(毫米):</source>
        <translation>ความยาว(มม.):</translation>
    </message>
    <message>
        <source>同步脉冲数</source>
        <translation>พัลส์ซิงค์</translation>
    </message>
    <message>
        <source>同步器直径(毫米):</source>
        <translation>ขนาดเอ็นโค้ดเดอร์(มม.):</translation>
    </message>
    <message>
        <source>脉冲数/转:</source>
        <translation>พัลส์/รอบ:</translation>
    </message>
    <message>
        <source>脉冲数修正</source>
        <translation>แก้ไขพัลส์</translation>
    </message>
    <message>
        <source>速度不应该为0</source>
        <translation>ความเร็วต้องไม่เป็น 0</translation>
    </message>
    <message>
        <source>实际同步长度不应该为0</source>
        <translation>ความยาวซิงค์จริงต้องไม่เป็น 0</translation>
    </message>
    <message>
        <source>长度不应该为0</source>
        <translation>ความยาวต้องไม่เป็น 0</translation>
    </message>
    <message>
        <source>直径不应该为0</source>
        <translation>เส้นผ่านศูนย์กลางต้องไม่เป็น 0</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>脉冲数/毫米必须大于0</source>
        <translation>พัลส์/มม. ต้องมากกว่า 0</translation>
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
        <translation>ชนิดบาร์โค้ด</translation>
    </message>
    <message>
        <source>条形码高度</source>
        <translation>ความสูงบาร์โค้ด</translation>
    </message>
    <message>
        <source>条码宽度</source>
        <translation>ความกว้างแท่ง</translation>
    </message>
    <message>
        <source>1点</source>
        <translation>1 จุด</translation>
    </message>
    <message>
        <source>2点</source>
        <translation>2 จุด</translation>
    </message>
    <message>
        <source>3点</source>
        <translation>3 จุด</translation>
    </message>
    <message>
        <source>4点</source>
        <translation>4 จุด</translation>
    </message>
    <message>
        <source>5点</source>
        <translation>5 จุด</translation>
    </message>
    <message>
        <source>6点</source>
        <translation>6 จุด</translation>
    </message>
    <message>
        <source>文本1</source>
        <translation>ข้อความ 1</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>ตัวนับ 1</translation>
    </message>
    <message>
        <source>文本2</source>
        <translation>ข้อความ 2</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>ตัวนับ 2</translation>
    </message>
    <message>
        <source>文本3</source>
        <translation>ข้อความ 3</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>วันที่</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>เวลา</translation>
    </message>
    <message>
        <source>增加数字行</source>
        <translation>เพิ่มแถวตัวเลข</translation>
    </message>
    <message>
        <source>墨水类型</source>
        <translation>ชนิดหมึก</translation>
    </message>
    <message>
        <source>黑墨</source>
        <translation>หมึกเข้ม</translation>
    </message>
    <message>
        <source>白墨</source>
        <translation>หมึกขาว</translation>
    </message>
    <message>
        <source>显示缩放</source>
        <translation>ย่อ/ขยายการแสดง</translation>
    </message>
    <message>
        <source>插入文档</source>
        <translation>แทรกเอกสาร</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>FileName</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message>
        <source>条码保存</source>
        <translation>บันทึกบาร์โค้ด</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>条形码内容无法用所选条码类型编码:</source>
        <translation>เนื้อหาบาร์โค้ดเข้ารหัสด้วยชนิดบาร์โค้ดที่เลือกไม่ได้:</translation>
    </message>
    <message>
        <source>文件未保存</source>
        <translation>ยังไม่บันทึกไฟล์</translation>
    </message>
    <message>
        <source>%1点</source>
        <translation>%1 จุด</translation>
    </message>
    <message>
        <source>标签宽度:%1,标签高度:%2,文本宽度:%3</source>
        <translation>กว้างฉลาก:%1 สูงฉลาก:%2 กว้างข้อความ:%3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>起始值</source>
        <translation>ค่าเริ่ม</translation>
    </message>
    <message>
        <source>结束值</source>
        <translation>ค่าสิ้นสุด</translation>
    </message>
    <message>
        <source>循环值</source>
        <translation>ค่าวน</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>ใช้</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>ทิ้ง</translation>
    </message>
</context>
<context>
    <name>RandomCodeLog</name>
    <message>
        <source>未检测到U盘，随机码文件未导出!</source>
        <translation>ไม่พบ USB ยังไม่ได้ส่งออกไฟล์รหัสสุ่ม!</translation>
    </message>
    <message>
        <source>随机码文件导出U盘失败!</source>
        <translation>ส่งออกไฟล์รหัสสุ่มไปยัง USB ล้มเหลว!</translation>
    </message>
    <message>
        <source>随机码文件导出完成.</source>
        <translation>ส่งออกไฟล์รหัสสุ่มเสร็จแล้ว</translation>
    </message>
</context>
<context>
    <name>RemoteExchange</name>
    <message>
        <source>提示</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>是否接收新的信息!</source>
        <translation>รับข้อความใหม่หรือไม่!</translation>
    </message>
</context>
<context>
    <name>SaveFileLog</name>
    <message>
        <source>保存失败：%1</source>
        <translation>บันทึกไม่สำเร็จ: %1</translation>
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
        <translation>ตัวอย่าง</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>เก็บเป็น</translation>
    </message>
    <message>
        <source>新增图元</source>
        <translation>เพิ่มองค์ประกอบ</translation>
    </message>
    <message>
        <source>编辑图元</source>
        <translation>แก้ไของค์ประกอบ</translation>
    </message>
    <message>
        <source>删除图元</source>
        <translation>ลบองค์ประกอบ</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>ขยาย</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>ย่อ</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>文档已经改变，是否保存?</source>
        <translation>เอกสารมีการเปลี่ยนแปลง บันทึกหรือไม่?</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>ไม่บันทึก</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>错误</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>无法加载中文翻译文件</source>
        <translation>โหลดไฟล์แปลภาษาจีนไม่ได้</translation>
    </message>
</context>
<context>
    <name>SysPara</name>
    <message>
        <source>参数文件%1的参数超出范围,已恢复默认: %2</source>
        <translation>พารามิเตอร์ในไฟล์ %1 เกินช่วง คืนค่าเริ่มต้นแล้ว: %2</translation>
    </message>
    <message>
        <source>There is no Volte Para File.</source>
        <translation>ไม่มีไฟล์พารามิเตอร์แรงดัน</translation>
    </message>
    <message>
        <source>注意，电压文件大小不对！</source>
        <translation>โปรดทราบ ขนาดไฟล์แรงดันไม่ถูกต้อง!</translation>
    </message>
</context>
<context>
    <name>SystemManage</name>
    <message>
        <source>自动</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>开</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>关</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>请先确认已经关闭回收槽，确认进入自动模式?</source>
        <translation>กรุณายืนยันว่าปิดกัตเตอร์แล้ว เข้าโหมดอัตโนมัติหรือไม่?</translation>
    </message>
    <message>
        <source>是否确认进入手动模式?</source>
        <translation>ยืนยันเข้าโหมดควบคุมเอง?</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>ควบคุมเอง</translation>
    </message>
    <message>
        <source>请先移开喷头盖!</source>
        <translation>กรุณาถอดฝาครอบหัวพิมพ์ก่อน!</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>แรงดัน</translation>
    </message>
    <message>
        <source>压缩机</source>
        <translation>คอมเพรสเซอร์</translation>
    </message>
    <message>
        <source>是否确认启动自动清洗?</source>
        <translation>ยืนยันเริ่มล้างอัตโนมัติ?</translation>
    </message>
    <message>
        <source>是否确认墨水排除，加入清洗剂?</source>
        <translation>ยืนยันถ่ายหมึกออกและเติมน้ำยาล้าง?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>正在排气,是否停止?</source>
        <translation>กำลังไล่อากาศ หยุดหรือไม่?</translation>
    </message>
    <message>
        <source>恢复出厂设置成功，请重新关机上电</source>
        <translation>คืนค่าโรงงานสำเร็จ กรุณาปิดแล้วเปิดเครื่องใหม่</translation>
    </message>
    <message>
        <source>校准触摸屏</source>
        <translation>ปรับเทียบจอสัมผัส</translation>
    </message>
    <message>
        <source>是否确认开始校准程序？请小心进行校准！</source>
        <translation>ยืนยันเริ่มปรับเทียบ? กรุณาปรับเทียบอย่างระมัดระวัง!</translation>
    </message>
    <message>
        <source>切换电阻屏</source>
        <translation>จอแบบแรงกด</translation>
    </message>
    <message>
        <source>切换电容屏</source>
        <translation>จอแบบคาปาซิทีฟ</translation>
    </message>
    <message>
        <source>是否确认切换屏幕!</source>
        <translation>ยืนยันสลับชนิดจอ!</translation>
    </message>
    <message>
        <source>切换失败</source>
        <translation>สลับล้มเหลว</translation>
    </message>
    <message>
        <source>切换成功</source>
        <translation>สลับสำเร็จ</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>更新失败！</source>
        <translation>อัปเดตล้มเหลว!</translation>
    </message>
    <message>
        <source>是否确认导出配置到U盘?</source>
        <translation>ยืนยันส่งออกการตั้งค่าไปยัง USB?</translation>
    </message>
    <message>
        <source>成功导出配置到U盘</source>
        <translation>ส่งออกการตั้งค่าไปยัง USB สำเร็จ</translation>
    </message>
    <message>
        <source>检测不到U盘</source>
        <translation>ตรวจไม่พบ USB</translation>
    </message>
    <message>
        <source>导出失败!</source>
        <translation>ส่งออกล้มเหลว!</translation>
    </message>
    <message>
        <source>是否确认从U盘导入配置?</source>
        <translation>ยืนยันนำเข้าการตั้งค่าจาก USB?</translation>
    </message>
    <message>
        <source>从U盘成功导入配置，重启后生效!</source>
        <translation>นำเข้าการตั้งค่าจาก USB สำเร็จ มีผลหลังรีสตาร์ท!</translation>
    </message>
    <message>
        <source>配置文件/udisk/sysPara.bin不存在!</source>
        <translation>ไม่มีไฟล์ตั้งค่า /udisk/sysPara.bin!</translation>
    </message>
    <message>
        <source>配置文件大小不对,导入失败!</source>
        <translation>ขนาดไฟล์ตั้งค่าไม่ถูกต้อง นำเข้าล้มเหลว!</translation>
    </message>
    <message>
        <source>导入失败!</source>
        <translation>นำเข้าล้มเหลว!</translation>
    </message>
    <message>
        <source>是否确认更新字库?</source>
        <translation>ยืนยันอัปเดตฟอนต์?</translation>
    </message>
    <message>
        <source>更新字库成功,重启后生效!</source>
        <translation>อัปเดตฟอนต์สำเร็จ มีผลหลังรีสตาร์ท!</translation>
    </message>
    <message>
        <source>没找到对应字库，更新失败!</source>
        <translation>ไม่พบฟอนต์ที่ตรงกัน อัปเดตล้มเหลว!</translation>
    </message>
    <message>
        <source>是否确认导出字库到U盘?</source>
        <translation>ยืนยันส่งออกฟอนต์ไปยัง USB?</translation>
    </message>
    <message>
        <source>字库导出完成!</source>
        <translation>ส่งออกฟอนต์เสร็จแล้ว!</translation>
    </message>
    <message>
        <source>U盘不可识别!</source>
        <translation>อ่าน USB ไม่ได้!</translation>
    </message>
    <message>
        <source>密码不正确！</source>
        <translation>รหัสผ่านไม่ถูกต้อง!</translation>
    </message>
    <message>
        <source>是否确认更新系统?</source>
        <translation>ยืนยันอัปเดตระบบ?</translation>
    </message>
    <message>
        <source>系统更新成功,重启后生效!</source>
        <translation>อัปเดตระบบสำเร็จ มีผลหลังรีสตาร์ท!</translation>
    </message>
    <message>
        <source>文件不存在!</source>
        <translation>ไม่มีไฟล์!</translation>
    </message>
    <message>
        <source>是否确认更新软件?</source>
        <translation>ยืนยันอัปเดตซอฟต์แวร์?</translation>
    </message>
    <message>
        <source>软件更新成功,重启后生效!</source>
        <translation>อัปเดตซอฟต์แวร์สำเร็จ มีผลหลังรีสตาร์ท!</translation>
    </message>
    <message>
        <source>找不到更新软件！</source>
        <translation>ไม่พบซอฟต์แวร์อัปเดต!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>手动控制泵阀</source>
        <translation>ควบคุมปั๊ม/วาล์ว
ด้วยมือ</translation>
    </message>
    <message>
        <source>齿轮泵开 </source>
        <translation>ปั๊มเฟืองเปิด </translation>
    </message>
    <message>
        <source>齿轮泵关</source>
        <translation>ปั๊มเฟืองปิด</translation>
    </message>
    <message>
        <source>回收槽开</source>
        <translation>เปิดกัตเตอร์</translation>
    </message>
    <message>
        <source>回收槽关</source>
        <translation>ปิดกัตเตอร์</translation>
    </message>
    <message>
        <source>泄压阀</source>
        <translation>วาล์วระบาย</translation>
    </message>
    <message>
        <source>粘度泵</source>
        <translation>ปั๊มความหนืด</translation>
    </message>
    <message>
        <source>混合阀</source>
        <translation>วาล์วผสม</translation>
    </message>
    <message>
        <source>主墨泵</source>
        <translation>ปั๊มหมึกหลัก</translation>
    </message>
    <message>
        <source>墨水阀</source>
        <translation>วาล์วหมึก</translation>
    </message>
    <message>
        <source>循环阀</source>
        <translation>วาล์ววน</translation>
    </message>
    <message>
        <source>回收泵</source>
        <translation>ปั๊มกัตเตอร์</translation>
    </message>
    <message>
        <source>更新软件</source>
        <translation>อัปเดตซอฟต์แวร์</translation>
    </message>
    <message>
        <source>更新字库</source>
        <translation>อัปเดตฟอนต์</translation>
    </message>
    <message>
        <source>导出字库</source>
        <translation>ส่งออกฟอนต์</translation>
    </message>
    <message>
        <source>屏幕校正</source>
        <translation>ปรับเทียบจอ</translation>
    </message>
    <message>
        <source>时间设置</source>
        <translation>ตั้งเวลา</translation>
    </message>
    <message>
        <source>排气</source>
        <translation>ไล่อากาศ</translation>
    </message>
    <message>
        <source>导出配置到U盘</source>
        <translation>ส่งออกค่าไป USB</translation>
    </message>
    <message>
        <source>从U盘导入配置</source>
        <translation>นำเข้าค่าจาก USB</translation>
    </message>
    <message>
        <source>出厂设置</source>
        <translation>ค่าโรงงาน</translation>
    </message>
    <message>
        <source>自动清洗</source>
        <translation>ล้างอัตโนมัติ</translation>
    </message>
    <message>
        <source>切换屏幕</source>
        <translation>สลับจอ</translation>
    </message>
    <message>
        <source>系统升级</source>
        <translation>อัปเกรดระบบ</translation>
    </message>
</context>
<context>
    <name>SystemSetting</name>
    <message>
        <source>错误</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>实际频率不能为%1</source>
        <translation>ความถี่จริงเป็น %1 ไม่ได้</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>ใช้งานสำเร็จ</translation>
    </message>
    <message>
        <source>是否更新高压包电流数据?</source>
        <translation>อัปเดตข้อมูลกระแสของโมดูล HV หรือไม่?</translation>
    </message>
    <message>
        <source>喷头盖未关,请先关喷头盖!</source>
        <translation>ฝาครอบหัวพิมพ์ยังไม่ปิด กรุณาปิดฝาครอบก่อน!</translation>
    </message>
    <message>
        <source>墨线开关未开,请先打开墨线开关!</source>
        <translation>ยังไม่เปิดเจ็ตหมึก กรุณาเปิดเจ็ตหมึกก่อน!</translation>
    </message>
    <message>
        <source>回收槽未全部打开!</source>
        <translation>กัตเตอร์เปิดไม่สุด!</translation>
    </message>
    <message>
        <source>自动搜索耗时较长，期间请不要进行其他操作，是否确认自动搜索最佳晶振电压?</source>
        <translation>การค้นหาอัตโนมัติใช้เวลานาน ระหว่างนั้นห้ามทำงานอื่น ยืนยันค้นหาแรงดันมอดูเลชันที่ดีที่สุด?</translation>
    </message>
    <message>
        <source>自动搜索耗时较长，是否确认自动搜索当前频率2K范围内最佳晶振频率?</source>
        <translation>การค้นหาอัตโนมัติใช้เวลานาน ยืนยันค้นหาความถี่มอดูเลชันที่ดีที่สุดในช่วง 2K จากความถี่ปัจจุบัน?</translation>
    </message>
    <message>
        <source>搜索的起始频率%1 HZ超出范围?</source>
        <translation>ความถี่เริ่มค้นหา %1 HZ เกินช่วง?</translation>
    </message>
    <message>
        <source>高压设置完成</source>
        <translation>ตั้งค่า HV เสร็จแล้ว</translation>
    </message>
    <message>
        <source>High voltage %1   ---  value %2</source>
        <translation>ไฟฟ้าแรงสูง %1   ---  ค่า %2</translation>
    </message>
    <message>
        <source>Oscillator voltage %1   --- 最长高电平时钟 %2</source>
        <translation>Oscillator voltage %1   --- สัญญาณนาฬิการะดับสูงยาวสุด %2</translation>
    </message>
    <message>
        <source>最佳晶振电压完成</source>
        <translation>ได้แรงดันมอดูเลชันที่ดีที่สุดแล้ว</translation>
    </message>
    <message>
        <source>Oscillator Freq %1   --- 最长高电平时钟 %2</source>
        <translation>Oscillator Freq %1   --- สัญญาณนาฬิการะดับสูงยาวสุด %2</translation>
    </message>
    <message>
        <source>最佳晶振频率完成</source>
        <translation>ได้ความถี่มอดูเลชันที่ดีที่สุดแล้ว</translation>
    </message>
    <message>
        <source>停止清洗</source>
        <translation>หยุดล้าง</translation>
    </message>
    <message>
        <source>开始清洗</source>
        <translation>เริ่มล้าง</translation>
    </message>
    <message>
        <source>自动清洗时间约为一分钟，然后自动停止</source>
        <translation>ล้างอัตโนมัติใช้เวลาประมาณหนึ่งนาที แล้วหยุดเอง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>正在喷嘴逆清洗......</source>
        <translation>กำลังล้างย้อนหัวฉีด......</translation>
    </message>
    <message>
        <source>清洗完成</source>
        <translation>ล้างเสร็จ</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>晶振电压(%):</source>
        <translation>มอดูเลชัน(%):</translation>
    </message>
    <message>
        <source>压力:</source>
        <translation>แรงดัน:</translation>
    </message>
    <message>
        <source>高压包容差:</source>
        <translation>ค่าเผื่อ HV:</translation>
    </message>
    <message>
        <source>粘度:</source>
        <translation>ความหนืด:</translation>
    </message>
    <message>
        <source>回收泵力度(%):</source>
        <translation>ปั๊มกัตเตอร์(%):</translation>
    </message>
    <message>
        <source>喷头温度:</source>
        <translation>อุณหภูมิหัว:</translation>
    </message>
    <message>
        <source>粘度校正(%):</source>
        <translation>ชดเชยหนืด(%):</translation>
    </message>
    <message>
        <source>晶振频率:</source>
        <translation>ความถี่มอด.:</translation>
    </message>
    <message>
        <source>粘度泵动作间隔(秒):</source>
        <translation>รอบปั๊มหนืด(วินาที):</translation>
    </message>
    <message>
        <source>频率修正:</source>
        <translation>ชดเชยความถี่:</translation>
    </message>
    <message>
        <source>回收槽开关时间:</source>
        <translation>เวลาเปิด/ปิดกัตเตอร์:</translation>
    </message>
    <message>
        <source>喷嘴直径:</source>
        <translation>ขนาดหัวฉีด:</translation>
    </message>
    <message>
        <source>隔膜位置:</source>
        <translation>ตำแหน่งไดอะแฟรม:</translation>
    </message>
    <message>
        <source>电机电流:</source>
        <translation>กระแสมอเตอร์:</translation>
    </message>
    <message>
        <source>隔膜位置偏移:</source>
        <translation>ออฟเซ็ตไดอะแฟรม:</translation>
    </message>
    <message>
        <source>墨水温度:</source>
        <translation>อุณหภูมิหมึก:</translation>
    </message>
    <message>
        <source> 信息编辑模式:</source>
        <translation> โหมดแก้ไข:</translation>
    </message>
    <message>
        <source>脉冲计数器:</source>
        <translation>ตัวนับพัลส์:</translation>
    </message>
    <message>
        <source>风扇开启温度:</source>
        <translation>อุณหภูมิเปิดพัดลม:</translation>
    </message>
    <message>
        <source>新晶振</source>
        <translation>คริสตัลใหม่</translation>
    </message>
    <message>
        <source>文本模式</source>
        <translation>โหมดข้อความ</translation>
    </message>
    <message>
        <source>点阵模式</source>
        <translation>โหมดดอท</translation>
    </message>
    <message>
        <source>场景模式</source>
        <translation>โหมดฉาก</translation>
    </message>
    <message>
        <source>重置高压</source>
        <translation>รีเซ็ต HV</translation>
    </message>
    <message>
        <source>喷嘴逆清洗</source>
        <translation>ล้างย้อนหัวฉีด</translation>
    </message>
    <message>
        <source>界面语言设置</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>搜索最佳晶振频率</source>
        <translation>หาความถี่มอด.ที่ดีสุด</translation>
    </message>
    <message>
        <source>搜索最佳晶振电压</source>
        <translation>หาแรงดันมอด.ที่ดีสุด</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>ใช้ค่านี้</translation>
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
        <translation>ระยะห่าง</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>ฟอนต์</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message>
        <source>插变量</source>
        <translation>ตัวแปร</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>เก็บเป็น</translation>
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
        <translation>จุด</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>หนา</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>文档已经改变，是否保存?</source>
        <translation>เอกสารมีการเปลี่ยนแปลง บันทึกหรือไม่?</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>ไม่บันทึก</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>信息文件太大,无法打开: %1</source>
        <translation>ไฟล์ข้อความใหญ่เกินไป เปิดไม่ได้: %1</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>เปิดไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>是否确认将文件内容追加到打开的文件?</source>
        <translation>ยืนยันต่อท้ายเนื้อหาไฟล์ลงในไฟล์ที่เปิดอยู่?</translation>
    </message>
    <message>
        <source>文件名无效,请重新输入!</source>
        <translation>ชื่อไฟล์ไม่ถูกต้อง กรุณาป้อนใหม่!</translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>เตือนความจำ</translation>
    </message>
    <message>
        <source>检测到有图片 %1 来自U盘，是否拷贝图片到本地?</source>
        <translation>พบรูปภาพ %1 จาก USB คัดลอกรูปภาพลงเครื่องหรือไม่?</translation>
    </message>
    <message>
        <source>图片 %1 拷贝失败!</source>
        <translation>คัดลอกรูปภาพ %1 ล้มเหลว!</translation>
    </message>
    <message>
        <source>以.txt保存将丢失所有格式，你是否愿意保存为.html格式?</source>
        <translation>บันทึกเป็น .txt จะเสียรูปแบบทั้งหมด บันทึกเป็น .html แทนหรือไม่?</translation>
    </message>
    <message>
        <source>无法保存文件</source>
        <translation>บันทึกไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>二维码变量设置</source>
        <translation>ตัวแปร QR โค้ด</translation>
    </message>
    <message>
        <source>条形码变量设置</source>
        <translation>ตัวแปรบาร์โค้ด</translation>
    </message>
</context>
<context>
    <name>TimeSettingDialog</name>
    <message>
        <source>设置时间</source>
        <translation>ตั้งเวลา</translation>
    </message>
    <message>
        <source>年：</source>
        <translation>ปี:</translation>
    </message>
    <message>
        <source>月：</source>
        <translation>เดือน:</translation>
    </message>
    <message>
        <source>日:</source>
        <translation>วัน:</translation>
    </message>
    <message>
        <source>时：</source>
        <translation>ชั่วโมง:</translation>
    </message>
    <message>
        <source>分：</source>
        <translation>นาที:</translation>
    </message>
    <message>
        <source>秒:</source>
        <translation>วินาที:</translation>
    </message>
</context>
<context>
    <name>TriggerCtrl</name>
    <message>
        <source>延时(毫米):</source>
        <translation>หน่วง(มม.):</translation>
    </message>
    <message>
        <source>延时(毫秒):</source>
        <translation>หน่วง(ms):</translation>
    </message>
    <message>
        <source>触发延时(毫米)</source>
        <translation>หน่วงทริก(มม.)</translation>
    </message>
    <message>
        <source>重复间隔(毫米)</source>
        <translation>ช่วงซ้ำ(มม.)</translation>
    </message>
    <message>
        <source>封锁间隔(毫米)</source>
        <translation>ช่วงบล็อก(มม.)</translation>
    </message>
    <message>
        <source>触发延时(毫秒)</source>
        <translation>หน่วงทริก(ms)</translation>
    </message>
    <message>
        <source>重复间隔(毫秒)</source>
        <translation>ช่วงซ้ำ(ms)</translation>
    </message>
    <message>
        <source>封锁时间(毫秒)</source>
        <translation>เวลาบล็อก(ms)</translation>
    </message>
    <message>
        <source>喷印比例(%)</source>
        <translation>สัดส่วนพิมพ์(%)</translation>
    </message>
    <message>
        <source>字符宽度</source>
        <translation>กว้างอักษร</translation>
    </message>
    <message>
        <source>提示：参数不正确</source>
        <translation>แจ้ง: พารามิเตอร์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>脉冲数/毫米必须小于256</source>
        <translation>พัลส์/มม. ต้องน้อยกว่า 256</translation>
    </message>
    <message>
        <source>要求：触发长度小于喷印间隔</source>
        <translation>ข้อกำหนด: ความยาวทริกเกอร์ต้องน้อยกว่าระยะพิมพ์</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>ใช้งานสำเร็จ</translation>
    </message>
    <message>
        <source>封锁间隔(毫秒)</source>
        <translation>ช่วงบล็อก(ms)</translation>
    </message>
    <message>
        <source>触发模式</source>
        <translation>โหมดทริกเกอร์</translation>
    </message>
    <message>
        <source>同步器触发</source>
        <translation>ทริกด้วยเอ็นโค้ดเดอร์</translation>
    </message>
    <message>
        <source>光电电平触发</source>
        <translation>โฟโต้เซลระดับ</translation>
    </message>
    <message>
        <source>光电边沿触发</source>
        <translation>โฟโต้เซลขอบ</translation>
    </message>
    <message>
        <source>延时触发</source>
        <translation>ทริกแบบหน่วง</translation>
    </message>
    <message>
        <source>脉冲数/毫米</source>
        <translation>พัลส์/มม.</translation>
    </message>
    <message>
        <source>喷印间隔(毫米)</source>
        <translation>ระยะพิมพ์(มม.)</translation>
    </message>
    <message>
        <source>脉冲数修正</source>
        <translation>แก้ไขพัลส์</translation>
    </message>
    <message>
        <source>同步喷印模式</source>
        <translation>โหมดพิมพ์ซิงค์</translation>
    </message>
    <message>
        <source>字符宽度:</source>
        <translation>กว้างอักษร:</translation>
    </message>
    <message>
        <source>镜象交替类型</source>
        <translation>ชนิดสลับกระจก</translation>
    </message>
    <message>
        <source>电眼清零</source>
        <translation>โฟโต้เซลล้างค่า</translation>
    </message>
    <message>
        <source>镜像交替间隔</source>
        <translation>ช่วงสลับกระจก</translation>
    </message>
    <message>
        <source>脉冲信号值:</source>
        <translation>ค่าสัญญาณพัลส์:</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>จำนวนครั้งซ้ำ</translation>
    </message>
    <message>
        <source>同步打印</source>
        <translation>พิมพ์ซิงค์</translation>
    </message>
    <message>
        <source>同步器清零</source>
        <translation>ล้างเอ็นโค้ดเดอร์</translation>
    </message>
    <message>
        <source>间隔模式:</source>
        <translation>โหมดช่วง:</translation>
    </message>
    <message>
        <source>产生脉冲所需计数:</source>
        <translation>จำนวนนับต่อพัลส์:</translation>
    </message>
    <message>
        <source>脉冲输出使能</source>
        <translation>เปิดเอาต์พุตพัลส์</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>ใช้ค่านี้</translation>
    </message>
    <message>
        <source>行末&lt;-&gt;行首</source>
        <translation>ท้ายแถว&lt;-&gt;ต้นแถว</translation>
    </message>
    <message>
        <source>行首&lt;-&gt;行首</source>
        <translation>ต้นแถว&lt;-&gt;ต้นแถว</translation>
    </message>
    <message>
        <source>按字符宽度</source>
        <translation>ตามกว้างอักษร</translation>
    </message>
    <message>
        <source>按喷印比例</source>
        <translation>ตามสัดส่วนพิมพ์</translation>
    </message>
    <message>
        <source>禁止电眼清零</source>
        <translation>ห้ามโฟโต้เซลล้างค่า</translation>
    </message>
    <message>
        <source>允许电眼复位</source>
        <translation>อนุญาตโฟโต้เซลรีเซ็ต</translation>
    </message>
    <message>
        <source>允许电眼立即复位</source>
        <translation>โฟโต้เซลรีเซ็ตทันที</translation>
    </message>
    <message>
        <source>同步器正反转打印</source>
        <translation>เอ็นโค้ดเดอร์พิมพ์หน้า/หลัง</translation>
    </message>
    <message>
        <source>同步器只正转打印</source>
        <translation>เอ็นโค้ดเดอร์พิมพ์หน้าเท่านั้น</translation>
    </message>
    <message>
        <source>同步器只反转打印</source>
        <translation>เอ็นโค้ดเดอร์พิมพ์หลังเท่านั้น</translation>
    </message>
    <message>
        <source>无镜像打印</source>
        <translation>ไม่พิมพ์กลับด้าน</translation>
    </message>
    <message>
        <source>自动水平翻转 </source>
        <translation>กลับแนวนอนอัตโนมัติ </translation>
    </message>
    <message>
        <source>自动垂直翻转</source>
        <translation>กลับแนวตั้งอัตโนมัติ</translation>
    </message>
    <message>
        <source>中心对称旋转</source>
        <translation>หมุน 180°</translation>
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
        <translation>แก้ไขลวดลาย</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>保存为</source>
        <translation>เก็บเป็น</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>ขยาย</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>ย่อ</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>กว้าง</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>图像扩张</source>
        <translation>ขยายภาพ</translation>
    </message>
    <message>
        <source>图像裁剪</source>
        <translation>ครอบตัด</translation>
    </message>
    <message>
        <source>放大倍数:%1</source>
        <translation>ขยาย:%1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>图片已经改变，是否保存?</source>
        <translation>รูปภาพมีการเปลี่ยนแปลง บันทึกหรือไม่?</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>ไม่บันทึก</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>นำเข้าไฟล์</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>เปิดไฟล์</translation>
    </message>
    <message>
        <source>图片保存为...</source>
        <translation>บันทึกรูปภาพเป็น...</translation>
    </message>
    <message>
        <source>图片另存为...</source>
        <translation>บันทึกรูปภาพเป็น...</translation>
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
        <translation>ชนิด</translation>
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
        <translation>พิมพ์ปกติ</translation>
    </message>
    <message>
        <source>反相打印</source>
        <translation>พิมพ์กลับสี</translation>
    </message>
    <message>
        <source>信息前缀</source>
        <translation>คำนำหน้า</translation>
    </message>
    <message>
        <source>变量(初值)</source>
        <translation>ตัวแปร (ค่าเริ่ม)</translation>
    </message>
    <message>
        <source>计数器(变量)</source>
        <translation>ตัวนับ (ตัวแปร)</translation>
    </message>
    <message>
        <source>信息后缀</source>
        <translation>คำต่อท้าย</translation>
    </message>
    <message>
        <source>变量增量</source>
        <translation>ค่าเพิ่มตัวแปร</translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation>รีเฟรชอัตโนมัติ</translation>
    </message>
    <message>
        <source>DM码尺寸:</source>
        <translation>ขนาด DM:</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>ค่าเริ่มต้น</translation>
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
        <translation>แทรกเวลาอัตโนมัติ</translation>
    </message>
    <message>
        <source>插入文档</source>
        <translation>แทรกเอกสาร</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>บาร์โค้ด</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>输入内容超出选择DM码尺寸大小，请选择更大的尺寸！</source>
        <translation>เนื้อหาเกินขนาด DM โค้ดที่เลือก กรุณาเลือกขนาดใหญ่ขึ้น!</translation>
    </message>
    <message>
        <source>二维码内容无法编码，请减少内容！</source>
        <translation>เข้ารหัสเนื้อหา QR โค้ดไม่ได้ กรุณาลดเนื้อหา!</translation>
    </message>
</context>
<context>
    <name>zkWidget</name>
    <message>
        <source>警告</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>请新创建建图片</source>
        <translation>กรุณาสร้างรูปภาพใหม่</translation>
    </message>
</context>
</TS>
