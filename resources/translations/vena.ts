<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>DevOp</name>
    <message>
        <source>Kv23 send DAC Data.</source>
        <translation>Kv23 send DAC Data.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>DevOp构造函数的sysParam不能为空</source>
        <translation>Hàm tạo DevOp: sysParam không được rỗng</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>当前行数:%1  冗点数:%2,冗点数过多,请修改您的配置!!</source>
        <translation>Số dòng hiện tại: %1  Số điểm thừa: %2, quá nhiều điểm thừa, vui lòng sửa cài đặt!!</translation>
    </message>
    <message>
        <source>字高太小或是高压包数据未初始化，您当前错误将忽略所有高压错误</source>
        <translation>Chiều cao chữ quá nhỏ hoặc dữ liệu khối cao áp chưa khởi tạo, mọi lỗi cao áp sẽ bị bỏ qua</translation>
    </message>
    <message>
        <source>字高超出范围</source>
        <translation>Chiều cao chữ ngoài phạm vi</translation>
    </message>
    <message>
        <source>在同步计米的情况下无打印串或显示区域为零</source>
        <translation>Khi đo mét theo encoder: không có chuỗi in hoặc vùng hiển thị bằng 0</translation>
    </message>
    <message>
        <source>在同步计米的情况下喷印同步脉冲数过多，请检查你的配置</source>
        <translation>Khi đo mét theo encoder: số xung đồng bộ mỗi lần in quá nhiều, hãy kiểm tra cài đặt</translation>
    </message>
    <message>
        <source>喷印字符串太短，请增加字符串长度或在打印设置中减少喷印长度</source>
        <translation>Chuỗi in quá ngắn, hãy tăng độ dài chuỗi hoặc giảm chiều dài in trong Cài đặt in</translation>
    </message>
    <message>
        <source>喷印长度太短，请减少字符串长度或在打印设置中增加喷印长度</source>
        <translation>Chiều dài in quá ngắn, hãy giảm độ dài chuỗi hoặc tăng chiều dài in trong Cài đặt in</translation>
    </message>
</context>
<context>
    <name>DialogAuthorization</name>
    <message>
        <source>输入密码</source>
        <translation>Nhập mật khẩu</translation>
    </message>
    <message>
        <source>授权密码:</source>
        <translation>Mật khẩu cấp quyền:</translation>
    </message>
    <message>
        <source>正在校验…</source>
        <translation>Đang kiểm tra…</translation>
    </message>
</context>
<context>
    <name>DialogCycleprint</name>
    <message>
        <source>1循环范围:0-</source>
        <translation>Phạm vi chu kỳ 1: 0-</translation>
    </message>
    <message>
        <source>2循环范围:0-</source>
        <translation>Phạm vi chu kỳ 2: 0-</translation>
    </message>
    <message>
        <source>3循环范围:0-</source>
        <translation>Phạm vi chu kỳ 3: 0-</translation>
    </message>
    <message>
        <source>4循环范围:0-</source>
        <translation>Phạm vi chu kỳ 4: 0-</translation>
    </message>
    <message>
        <source>5循环范围:0-</source>
        <translation>Phạm vi chu kỳ 5: 0-</translation>
    </message>
    <message>
        <source>6循环范围:0-</source>
        <translation>Phạm vi chu kỳ 6: 0-</translation>
    </message>
    <message>
        <source>1循环次数:</source>
        <translation>Số lần chu kỳ 1:</translation>
    </message>
    <message>
        <source>2循环次数:</source>
        <translation>Số lần chu kỳ 2:</translation>
    </message>
    <message>
        <source>3循环次数:</source>
        <translation>Số lần chu kỳ 3:</translation>
    </message>
    <message>
        <source>4循环次数:</source>
        <translation>Số lần chu kỳ 4:</translation>
    </message>
    <message>
        <source>5循环次数:</source>
        <translation>Số lần chu kỳ 5:</translation>
    </message>
    <message>
        <source>6循环次数:</source>
        <translation>Số lần chu kỳ 6:</translation>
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
        <translation>Tệp máy</translation>
    </message>
    <message>
        <source>U盘文件</source>
        <translation>Tệp USB</translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation>Xóa tệp</translation>
    </message>
    <message>
        <source>删除全部</source>
        <translation>Xóa hết</translation>
    </message>
    <message>
        <source>从U盘导入</source>
        <translation>Nhập từ USB</translation>
    </message>
    <message>
        <source>导出到U盘</source>
        <translation>Xuất ra USB</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Chèn</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Mở tệp</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Sau</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>文件操作</source>
        <translation>Thao tác tệp</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>U盘未插入或无法识别,请重新插拔设备!</source>
        <translation>Chưa cắm USB hoặc không nhận USB, vui lòng rút ra cắm lại!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>是否确认将所有文件导出到U盘?</source>
        <translation>Xuất tất cả tệp ra USB?</translation>
    </message>
    <message>
        <source>成功导出到U盘?</source>
        <translation>Đã xuất ra USB?</translation>
    </message>
    <message>
        <source>导出到U盘失败!</source>
        <translation>Xuất ra USB thất bại!</translation>
    </message>
    <message>
        <source>是否确认从U盘导入所有文件?</source>
        <translation>Nhập tất cả tệp từ USB?</translation>
    </message>
    <message>
        <source>成功从U盘导入?</source>
        <translation>Đã nhập từ USB?</translation>
    </message>
    <message>
        <source>从U盘导入失败!</source>
        <translation>Nhập từ USB thất bại!</translation>
    </message>
    <message>
        <source>是否确认删除所有文件?</source>
        <translation>Xóa tất cả tệp?</translation>
    </message>
    <message>
        <source>是否确认删除当前文件?</source>
        <translation>Xóa tệp hiện tại?</translation>
    </message>
    <message>
        <source>U盘未插入或U盘根目录下的doc文件夹不存在!</source>
        <translation>Chưa cắm USB hoặc thư mục doc ở gốc USB không tồn tại!</translation>
    </message>
</context>
<context>
    <name>DialogFontSize</name>
    <message>
        <source>选择字体大小</source>
        <translation>Chọn cỡ chữ</translation>
    </message>
    <message>
        <source>5点(英)</source>
        <translation>5 điểm (Latinh)</translation>
    </message>
    <message>
        <source>7点(英)</source>
        <translation>7 điểm (Latinh)</translation>
    </message>
    <message>
        <source>9点(中/英)</source>
        <translation>9 điểm Hoa/Anh</translation>
    </message>
    <message>
        <source>12点(中/英)</source>
        <translation>12 điểm Hoa/Anh</translation>
    </message>
    <message>
        <source>16点(中/英)</source>
        <translation>16 điểm Hoa/Anh</translation>
    </message>
    <message>
        <source>24点(中/英)</source>
        <translation>24 điểm Hoa/Anh</translation>
    </message>
    <message>
        <source>32点</source>
        <translation>32 điểm</translation>
    </message>
    <message>
        <source>7点(左横)</source>
        <translation>7 điểm (trái)</translation>
    </message>
    <message>
        <source>7点(右横)</source>
        <translation>7 điểm (phải)</translation>
    </message>
    <message>
        <source>9点(左横)</source>
        <translation>9 điểm (trái)</translation>
    </message>
    <message>
        <source>9点(右横)</source>
        <translation>9 điểm (phải)</translation>
    </message>
    <message>
        <source>7点(孟加拉)</source>
        <translation>7 điểm (Bengal)</translation>
    </message>
    <message>
        <source>7点(rf7)</source>
        <translation>7 điểm (rf7)</translation>
    </message>
    <message>
        <source>21点(rf21)</source>
        <translation>21 điểm (rf21)</translation>
    </message>
    <message>
        <source>12点(新罗马)</source>
        <translation>12 điểm (Times)</translation>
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
        <translation>Mã phông</translation>
    </message>
</context>
<context>
    <name>DialogInsertVari</name>
    <message>
        <source>变量插入</source>
        <translation>Biến</translation>
    </message>
    <message>
        <source>变量类型</source>
        <translation>Loại biến</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Năm</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Tháng</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>周</source>
        <translation>Tuần</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Giờ</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Phút</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Giây</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>Bộ đếm 1</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>Bộ đếm 2</translation>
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
        <translation>Mã ngẫu nhiên 1</translation>
    </message>
    <message>
        <source>计数器3</source>
        <translation>Bộ đếm 3</translation>
    </message>
    <message>
        <source>第XXX天</source>
        <translation>Ngày thứ XXX</translation>
    </message>
    <message>
        <source>隐藏变量</source>
        <translation>Biến ẩn</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Hạn sử dụng</translation>
    </message>
    <message>
        <source>生产日期</source>
        <translation>Ngày sản xuất</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>数字个数</source>
        <translation>Số chữ số</translation>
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
        <translation>Chọn giãn dòng và giãn ký tự</translation>
    </message>
    <message>
        <source>行间距:</source>
        <translation>Giãn dòng:</translation>
    </message>
    <message>
        <source>0个像素</source>
        <translation>0 điểm ảnh</translation>
    </message>
    <message>
        <source>1个像素</source>
        <translation>1 điểm ảnh</translation>
    </message>
    <message>
        <source>2个像素</source>
        <translation>2 điểm ảnh</translation>
    </message>
    <message>
        <source>3个像素</source>
        <translation>3 điểm ảnh</translation>
    </message>
    <message>
        <source>4个像素</source>
        <translation>4 điểm ảnh</translation>
    </message>
    <message>
        <source>5个像素</source>
        <translation>5 điểm ảnh</translation>
    </message>
    <message>
        <source>6个像素</source>
        <translation>6 điểm ảnh</translation>
    </message>
    <message>
        <source>7个像素</source>
        <translation>7 điểm ảnh</translation>
    </message>
    <message>
        <source>字符间距:</source>
        <translation>Giãn ký tự:</translation>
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
        <translation>Tệp máy</translation>
    </message>
    <message>
        <source>U盘文件</source>
        <translation>Tệp USB</translation>
    </message>
    <message>
        <source>预览文件内容：</source>
        <translation>Xem trước nội dung:</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Sau</translation>
    </message>
    <message>
        <source>请输入文件名：</source>
        <translation>Nhập tên tệp:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>文件名无效,请重新输入!</source>
        <translation>Tên tệp không hợp lệ, vui lòng nhập lại!</translation>
    </message>
    <message>
        <source>U盘未插入或U盘根目录下的doc文件夹不存在!</source>
        <translation>Chưa cắm USB hoặc thư mục doc ở gốc USB không tồn tại!</translation>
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
        <translation>Hiển thị mét:</translation>
    </message>
    <message>
        <source>目前循环范围:</source>
        <translation>Phạm vi chu kỳ:</translation>
    </message>
    <message>
        <source>起始:</source>
        <translation>Bắt đầu:</translation>
    </message>
    <message>
        <source>米</source>
        <translation>m</translation>
    </message>
    <message>
        <source>结束:</source>
        <translation>Kết thúc:</translation>
    </message>
    <message>
        <source>剩余米数:</source>
        <translation>Số mét còn lại:</translation>
    </message>
    <message>
        <source>循环次数:</source>
        <translation>Số chu kỳ:</translation>
    </message>
    <message>
        <source>立即重新计米</source>
        <translation>Đo mét lại</translation>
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
        <translation>Xóa lùi</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Chọn hết</translation>
    </message>
</context>
<context>
    <name>DlgInputAddr</name>
    <message>
        <source>VPN地址设置</source>
        <translation>Cài đặt địa chỉ VPN</translation>
    </message>
    <message>
        <source>超级节点地址:</source>
        <translation>Địa chỉ siêu nút:</translation>
    </message>
    <message>
        <source>本机VPN地址:</source>
        <translation>Địa chỉ VPN máy này:</translation>
    </message>
    <message>
        <source>不填则不变</source>
        <translation>Để trống thì giữ nguyên</translation>
    </message>
    <message>
        <source>社区名:</source>
        <translation>Tên cộng đồng:</translation>
    </message>
    <message>
        <source>密钥:</source>
        <translation>Khóa:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>VPN设置未能保存</source>
        <translation>Không lưu được cài đặt VPN</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>未安装VPN地址，VPN未启动</source>
        <translation>Chưa cài đặt địa chỉ VPN; VPN chưa được khởi động.</translation>
    </message>
</context>
<context>
    <name>DlgMutiLanguage</name>
    <message>
        <source>界面语言设置</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Tiếng Trung</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Tiếng Anh</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Tiếng Thổ Nhĩ Kỳ</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Tiếng Tây Ban Nha</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tiếng Thái</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Tiếng Ba Tư</translation>
    </message>
    <message>
        <source>(注意: 选择切换显示语言, 重启后才能生效)</source>
        <translation>(Lưu ý: ngôn ngữ mới có hiệu lực sau khi khởi động lại)</translation>
    </message>
</context>
<context>
    <name>DlgMyWarring</name>
    <message>
        <source>警告</source>
        <translation>Cảnh báo</translation>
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
        <translation>In chiều dài thay đổi</translation>
    </message>
    <message>
        <source>头部长度(m)</source>
        <translation>Đoạn đầu (m)</translation>
    </message>
    <message>
        <source>调整长度(mm)</source>
        <translation>Chỉnh (mm)</translation>
    </message>
    <message>
        <source>尾部长度(m)</source>
        <translation>Đoạn cuối (m)</translation>
    </message>
    <message>
        <source>总长(m)</source>
        <translation>Tổng dài (m)</translation>
    </message>
    <message>
        <source>可变长度允许</source>
        <translation>Bật chiều dài thay đổi</translation>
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
        <translation>Đã xóa thư mục và toàn bộ nội dung</translation>
    </message>
    <message>
        <source>Failed to remove the directory</source>
        <translation>Không xóa được thư mục</translation>
    </message>
</context>
<context>
    <name>FileTranseceiver</name>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>软件更新成功,重启后生效!</source>
        <translation>Đã cập nhật phần mềm, có hiệu lực sau khi khởi động lại!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>更新失败！</source>
        <translation>Cập nhật thất bại!</translation>
    </message>
    <message>
        <source>文件传输服务无法使用端口 %1</source>
        <translation>Dịch vụ truyền tệp không dùng được cổng %1</translation>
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
        <translation>Mới</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Lưu mới</translation>
    </message>
    <message>
        <source>新增图元</source>
        <translation>Thêm phần tử</translation>
    </message>
    <message>
        <source>编辑图元</source>
        <translation>Sửa phần tử</translation>
    </message>
    <message>
        <source>删除图元</source>
        <translation>Xóa phần tử</translation>
    </message>
    <message>
        <source>插入图像</source>
        <translation>Chèn ảnh</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>场景放大</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>场景缩小</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Đầu</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Cuối</translation>
    </message>
    <message>
        <source>插入图片</source>
        <translation>Chèn ảnh</translation>
    </message>
    <message>
        <source>[ %1行 x %2列 ]</source>
        <translation>[ %1 dòng x %2 cột ]</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[&lt;span style=&quot;color:red;font-size:12px;&quot;&gt; %1行 &lt;/span&gt;x %2列 ]&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[&lt;span style=&quot;color:red;font-size:12px;&quot;&gt; %1 dòng &lt;/span&gt;x %2 cột ]&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>InkJetPrinter</name>
    <message>
        <source>Osmert喷码</source>
        <translation>Máy in phun Osmert</translation>
    </message>
    <message>
        <source>喷印速度过快或间隔太短！无法喷印完全，自动暂停喷印!!!</source>
        <translation>Tốc độ in quá nhanh hoặc khoảng cách quá ngắn! In không đủ, tự động tạm dừng in!!!</translation>
    </message>
    <message>
        <source>喷印速度过快或间隔太短！无法喷印完全!!!</source>
        <translation>Tốc độ in quá nhanh hoặc khoảng cách quá ngắn! In không đủ!!!</translation>
    </message>
    <message>
        <source>速度过快,信息喷印不全!!!</source>
        <translation>Tốc độ quá nhanh, bản tin in không đủ!!!</translation>
    </message>
    <message>
        <source>速度过快,请检查是否漏喷!!!</source>
        <translation>Tốc độ quá nhanh, hãy kiểm tra có bị sót in không!!!</translation>
    </message>
    <message>
        <source>速度过快,信息喷印不全!!</source>
        <translation>Tốc độ quá nhanh, bản tin in không đủ!!</translation>
    </message>
    <message>
        <source>喷印速度过快！无法喷印完全，自动暂停喷印!!!</source>
        <translation>Tốc độ in quá nhanh! In không đủ, tự động tạm dừng in!!!</translation>
    </message>
    <message>
        <source>喷印速度过快！无法喷印完全!!!</source>
        <translation>Tốc độ in quá nhanh! In không đủ!!!</translation>
    </message>
    <message>
        <source>压力波动超过设定的5个值.</source>
        <translation>Áp suất dao động vượt quá 5 giá trị cài đặt.</translation>
    </message>
    <message>
        <source>压力泄漏或压力传感器故障!</source>
        <translation>Rò áp suất hoặc cảm biến áp suất hỏng!</translation>
    </message>
    <message>
        <source>停止打印，自动关闭高压.</source>
        <translation>Dừng in, tự động tắt cao áp.</translation>
    </message>
    <message>
        <source>压力异常:上次压力值%1,当前压力值%2</source>
        <translation>Áp suất bất thường: giá trị trước %1, giá trị hiện tại %2</translation>
    </message>
    <message>
        <source>齿轮泵转速过高，请立即停机并联系供应商!</source>
        <translation>Tốc độ bơm bánh răng quá cao, hãy dừng máy ngay và liên hệ nhà cung cấp!</translation>
    </message>
    <message>
        <source>齿轮泵转速过高，请清理过滤器或者检查是否泄露!</source>
        <translation>Tốc độ bơm bánh răng quá cao, hãy vệ sinh bộ lọc hoặc kiểm tra rò rỉ!</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!主墨泵故障</source>
        <translation>LỖI!!!!!!!!!!! Bơm mực chính hỏng</translation>
    </message>
    <message>
        <source>主墨泵故障!!!</source>
        <translation>Bơm mực chính hỏng!!!</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!压缩机故障</source>
        <translation>LỖI!!!!!!!!!!! Máy nén khí hỏng</translation>
    </message>
    <message>
        <source>压缩机故障!!!</source>
        <translation>Máy nén khí hỏng!!!</translation>
    </message>
    <message>
        <source>定时开机</source>
        <translation>Hẹn giờ bật máy</translation>
    </message>
    <message>
        <source>运行中压力泄漏，停齿轮泵!</source>
        <translation>Rò áp suất khi đang chạy, đã dừng bơm bánh răng!</translation>
    </message>
    <message>
        <source>与FPGA通信恢复正常</source>
        <translation>Giao tiếp với FPGA đã bình thường trở lại</translation>
    </message>
    <message>
        <source>缺少墨水,喷码机不能正常工作!</source>
        <translation>Thiếu mực, máy in không thể hoạt động bình thường!</translation>
    </message>
    <message>
        <source>测试时间结束，准备关机</source>
        <translation>Hết thời gian thử, chuẩn bị tắt máy</translation>
    </message>
    <message>
        <source>定时开机循环完成，准备关机</source>
        <translation>Đã xong chu kỳ hẹn giờ bật máy, chuẩn bị tắt máy</translation>
    </message>
    <message>
        <source>准备关机</source>
        <translation>Chuẩn bị tắt máy</translation>
    </message>
    <message>
        <source>与FPGA失去通信!!!</source>
        <translation>Mất giao tiếp với FPGA!!!</translation>
    </message>
    <message>
        <source>开始自检,请等待60秒...............</source>
        <translation>Bắt đầu tự kiểm tra, vui lòng đợi 60 giây...............</translation>
    </message>
    <message>
        <source>开始自检,请等待%1秒...............</source>
        <translation>Bắt đầu tự kiểm tra, vui lòng đợi %1 giây...............</translation>
    </message>
    <message>
        <source>自检完成!!!</source>
        <translation>Tự kiểm tra hoàn tất!!!</translation>
    </message>
    <message>
        <source>回收槽到头</source>
        <translation>Máng hồi đã đến cuối hành trình</translation>
    </message>
    <message>
        <source>电机故障</source>
        <translation>Lỗi động cơ</translation>
    </message>
    <message>
        <source>电机故障!!!</source>
        <translation>Lỗi động cơ!!!</translation>
    </message>
    <message>
        <source>回收槽卡住或者回收槽开关时间设置错误</source>
        <translation>Máng hồi bị kẹt hoặc thời gian đóng/mở máng hồi cài sai</translation>
    </message>
    <message>
        <source>压力过高,请检查管路是否堵塞,然后点击故障恢复按钮</source>
        <translation>Áp suất quá cao, hãy kiểm tra đường ống có tắc không, rồi nhấn nút Khôi phục lỗi</translation>
    </message>
    <message>
        <source>pressureRate = %1</source>
        <translation>pressureRate = %1</translation>
    </message>
    <message>
        <source>高转速下压力提升缓慢,请检查管路是否堵塞或者压力传感器是否正常</source>
        <translation>Ở tốc độ cao áp suất tăng chậm, hãy kiểm tra đường ống có tắc không hoặc cảm biến áp suất có bình thường không</translation>
    </message>
    <message>
        <source>转速过低,压力值过高,请检查压力传感器是否正常</source>
        <translation>Tốc độ quá thấp, áp suất quá cao, hãy kiểm tra cảm biến áp suất</translation>
    </message>
    <message>
        <source>转速过高,压力偏低,请检查管路是否堵塞</source>
        <translation>Tốc độ quá cao, áp suất thấp, hãy kiểm tra đường ống có tắc không</translation>
    </message>
    <message>
        <source>转速过高,压力过高,请检查压力传感器是否正常</source>
        <translation>Tốc độ quá cao, áp suất quá cao, hãy kiểm tra cảm biến áp suất</translation>
    </message>
    <message>
        <source>转速过高,请检查管路是否堵塞</source>
        <translation>Tốc độ quá cao, hãy kiểm tra đường ống có tắc không</translation>
    </message>
    <message>
        <source>     主窗口 </source>
        <translation>     Màn chính </translation>
    </message>
    <message>
        <source>信息编辑</source>
        <translation>Sửa bản tin</translation>
    </message>
    <message>
        <source>图案编辑</source>
        <translation>Sửa logo</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Cài đặt in</translation>
    </message>
    <message>
        <source>触发设置</source>
        <translation>Kích hoạt</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Cài đặt hệ thống</translation>
    </message>
    <message>
        <source>系统管理</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Thông tin khác</translation>
    </message>
    <message>
        <source>日志信息</source>
        <translation>Nhật ký</translation>
    </message>
    <message>
        <source>网络管理</source>
        <translation>Mạng</translation>
    </message>
    <message>
        <source>TabWidget</source>
        <translation>TabWidget</translation>
    </message>
    <message>
        <source>添加溶剂:</source>
        <translation>Thêm dung môi:</translation>
    </message>
    <message>
        <source>警告!!!!!!!!!!!粘度值偏低</source>
        <translation>CẢNH BÁO!!!!!!!!!!! Độ nhớt thấp</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!粘度偏大故障</source>
        <translation>LỖI!!!!!!!!!!! Lỗi độ nhớt cao</translation>
    </message>
    <message>
        <source>粘度检测异常,粘度值太大!!!</source>
        <translation>Đo độ nhớt bất thường, độ nhớt quá cao!!!</translation>
    </message>
    <message>
        <source>混合阀打开2:</source>
        <translation>Mở van trộn 2:</translation>
    </message>
    <message>
        <source>警告:加热器长时间无法达到预期温度，故障或设置错误！</source>
        <translation>Cảnh báo: bộ gia nhiệt lâu không đạt nhiệt độ đặt, bị hỏng hoặc cài đặt sai!</translation>
    </message>
    <message>
        <source>加热器长时间无法达到预期温度，故障或设置错误！</source>
        <translation>Bộ gia nhiệt lâu không đạt nhiệt độ đặt, bị hỏng hoặc cài đặt sai!</translation>
    </message>
</context>
<context>
    <name>InputMethod</name>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>hanziDisplayLabels缺少初始化</source>
        <translation>hanziDisplayLabels chưa được khởi tạo</translation>
    </message>
    <message>
        <source>找不到输入法初始化文件</source>
        <translation>Không tìm thấy tệp khởi tạo bộ gõ</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>cảnh báo</translation>
    </message>
    <message>
        <source>myInputMethod is null</source>
        <translation>myInputMethod is null</translation>
    </message>
    <message>
        <source>小写</source>
        <translation>Chữ thường</translation>
    </message>
    <message>
        <source>大写</source>
        <translation>Chữ hoa</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Chọn hết</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Chép</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Hoàn tác</translation>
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
        <translation>Trang trước</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Trang sau</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>Xóa lùi</translation>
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
        <translation>Lên</translation>
    </message>
    <message>
        <source>特殊字</source>
        <translation>Ký hiệu</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Ẩn</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>行首</source>
        <translation>Đầu dòng</translation>
    </message>
    <message>
        <source>行尾</source>
        <translation>Cuối dòng</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Xuống</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Tiếng Trung</translation>
    </message>
</context>
<context>
    <name>InsertSpaceNumDialog</name>
    <message>
        <source>插入空格数</source>
        <translation>Chèn khoảng trắng</translation>
    </message>
    <message>
        <source>空格个数:</source>
        <translation>Số khoảng trắng:</translation>
    </message>
</context>
<context>
    <name>LogInfo</name>
    <message>
        <source>当前状态</source>
        <translation>Trạng thái hiện tại</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>清空当前状态</source>
        <translation>Xóa trạng thái hiện tại</translation>
    </message>
    <message>
        <source>历史状态</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>导出日志到U盘</source>
        <translation>Xuất nhật ký ra USB</translation>
    </message>
    <message>
        <source>打开历史文件</source>
        <translation>Mở tệp lịch sử</translation>
    </message>
    <message>
        <source>删除历史文件</source>
        <translation>Xóa tệp lịch sử</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Thông tin phiên bản</translation>
    </message>
    <message>
        <source>请先打开历史状态文件!</source>
        <translation>Hãy mở tệp lịch sử trạng thái trước!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Không mở được tệp</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>是否确认将当前日志全部清除?</source>
        <translation>Xóa toàn bộ nhật ký hiện tại?</translation>
    </message>
    <message>
        <source>目前历史文件数量为0个</source>
        <translation>Hiện không có tệp lịch sử nào</translation>
    </message>
    <message>
        <source>选择历史记录文件</source>
        <translation>Chọn tệp lịch sử</translation>
    </message>
    <message>
        <source>是否确认将所有日志文件导出到U盘?</source>
        <translation>Xuất tất cả tệp nhật ký ra USB?</translation>
    </message>
    <message>
        <source>U盘未插入或无法识别,请重新插拔设备!</source>
        <translation>Chưa cắm USB hoặc không nhận USB, vui lòng rút ra cắm lại!</translation>
    </message>
    <message>
        <source>成功导出到U盘</source>
        <translation>Đã xuất ra USB</translation>
    </message>
    <message>
        <source>导出到U盘失败!</source>
        <translation>Xuất ra USB thất bại!</translation>
    </message>
    <message>
        <source>是否确认将历史日志文件全部清除?</source>
        <translation>Xóa toàn bộ tệp nhật ký lịch sử?</translation>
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
        <translation>Sửa</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Mở tệp</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Mã QR</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Mã vạch</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>获取数据</source>
        <translation>Lấy dữ liệu</translation>
    </message>
    <message>
        <source>交替打印文件名</source>
        <translation>Tên tệp in luân phiên</translation>
    </message>
    <message>
        <source>最大:[40行x 2048列] </source>
        <translation>Tối đa:[40 dòng x 2048 cột] </translation>
    </message>
    <message>
        <source>同步器速度</source>
        <translation>Tốc độ encoder</translation>
    </message>
    <message>
        <source>当前时间</source>
        <translation>Giờ hiện tại</translation>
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
        <translation>Tia mực</translation>
    </message>
    <message>
        <source>喷头盖开</source>
        <translation>Nắp mở</translation>
    </message>
    <message>
        <source>墨水缸满</source>
        <translation>Bình đầy</translation>
    </message>
    <message>
        <source>墨水液位</source>
        <translation>Mức mực</translation>
    </message>
    <message>
        <source>溶剂液位</source>
        <translation>Dung môi</translation>
    </message>
    <message>
        <source>回收故障</source>
        <translation>Lỗi thu hồi</translation>
    </message>
    <message>
        <source>粘度故障</source>
        <translation>Lỗi nhớt</translation>
    </message>
    <message>
        <source>相位故障</source>
        <translation>Lỗi pha</translation>
    </message>
    <message>
        <source>高压故障</source>
        <translation>Lỗi cao áp</translation>
    </message>
    <message>
        <source>故障恢复</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>立即重新计米</source>
        <translation>Đo mét lại</translation>
    </message>
    <message>
        <source>产品计数</source>
        <translation>Đếm SP</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>产品总计数</source>
        <translation>Tổng SP</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>Tắt máy</translation>
    </message>
    <message>
        <source>2014-08-23</source>
        <translation>2014-08-23</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Áp suất</translation>
    </message>
    <message>
        <source>隔膜位置</source>
        <translation>Vị trí màng</translation>
    </message>
    <message>
        <source>粘度</source>
        <translation>Độ nhớt</translation>
    </message>
    <message>
        <source>高压包</source>
        <translation>Khối cao áp</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>暂停打印
停止高压</source>
        <translation>Tạm dừng in
Tắt cao áp</translation>
    </message>
    <message>
        <source>background-image:url(:/icon/pauseprint2.png)</source>
        <translation>background-image:url(:/icon/pauseprint2.png)</translation>
    </message>
    <message>
        <source>喷嘴逆清洗</source>
        <translation>Rửa ngược vòi</translation>
    </message>
    <message>
        <source>紧急停机</source>
        <translation>Dừng khẩn cấp</translation>
    </message>
    <message>
        <source>background-color: rgb(0, 255, 0);</source>
        <translation>background-color: rgb(0, 255, 0);</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>[ %1行 x %2列 ]</source>
        <translation>[ %1 dòng x %2 cột ]</translation>
    </message>
    <message>
        <source>条形码信息编辑</source>
        <translation>Sửa bản tin mã vạch</translation>
    </message>
    <message>
        <source>二维码信息编辑</source>
        <translation>Sửa bản tin mã QR</translation>
    </message>
    <message>
        <source>是否初始化产品计数?</source>
        <translation>Đặt lại bộ đếm sản phẩm?</translation>
    </message>
    <message>
        <source>是否清除总产品计数?</source>
        <translation>Xóa tổng bộ đếm sản phẩm?</translation>
    </message>
    <message>
        <source>是否立即重新计米?</source>
        <translation>Đo mét lại ngay?</translation>
    </message>
    <message>
        <source>最多支持的列数目为:%1请减小信息长度.</source>
        <translation>Số cột tối đa hỗ trợ: %1, hãy rút ngắn bản tin.</translation>
    </message>
    <message>
        <source>机箱:</source>
        <translation>Tủ máy:</translation>
    </message>
    <message>
        <source>继续打印
保持高压</source>
        <translation>Tiếp tục in
Giữ cao áp</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>当前总列数 %1 ,支持的总列数为 %2,请减少打印串的长度</source>
        <translation>Tổng số cột hiện tại %1, tối đa hỗ trợ %2, hãy rút ngắn chuỗi in</translation>
    </message>
    <message>
        <source>打印耗时 %1ms ,触发间隔 :%2ms ,触发间隔至少应当大于打印耗时3ms</source>
        <translation>Thời gian in %1ms, khoảng kích hoạt: %2ms, khoảng kích hoạt phải lớn hơn thời gian in ít nhất 3ms</translation>
    </message>
    <message>
        <source>喷头盖未关,请先关喷头盖!</source>
        <translation>Nắp đầu in chưa đóng, hãy đóng nắp đầu in trước!</translation>
    </message>
    <message>
        <source>墨线未开，请先开墨线开关!</source>
        <translation>Chưa bật tia mực, hãy bật tia mực trước!</translation>
    </message>
    <message>
        <source>正在加高压...</source>
        <translation>Đang nâng cao áp...</translation>
    </message>
    <message>
        <source>开始打印1</source>
        <translation>Bắt đầu in 1</translation>
    </message>
    <message>
        <source>打印参数无法装入，未开始打印</source>
        <translation>Không nạp được tham số in, chưa bắt đầu in</translation>
    </message>
    <message>
        <source>打印参数无法装入FPGA，无法开始打印!<byte value="xd"/>
请检查打印设置(同步器、打印长度)后再试.</source>
        <translation>Không nạp được tham số in vào FPGA, không thể bắt đầu in!<byte value="xd"/>
Hãy kiểm tra cài đặt in (encoder, chiều dài in) rồi thử lại.</translation>
    </message>
    <message>
        <source>开始打印</source>
        <translation>Bắt đầu in</translation>
    </message>
    <message>
        <source>暂停打印</source>
        <translation>Tạm dừng in</translation>
    </message>
    <message>
        <source>继续打印</source>
        <translation>Tiếp tục in</translation>
    </message>
    <message>
        <source>停止打印</source>
        <translation>Dừng in</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>随机码文本将展出到U盘，请插入U盘</source>
        <translation>Mã ngẫu nhiên sẽ được xuất ra USB, hãy cắm USB</translation>
    </message>
    <message>
        <source>正在导出随机码文件到U盘......</source>
        <translation>Đang xuất tệp mã ngẫu nhiên ra USB......</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Không mở được tệp</translation>
    </message>
    <message>
        <source>打开文件:</source>
        <translation>Mở tệp:</translation>
    </message>
    <message>
        <source>回收槽之前发生阻塞或回收槽时间设置错误，是否强制将当前位置设为到顶位置?</source>
        <translation>Máng hồi trước đó bị kẹt hoặc cài thời gian sai, có ép vị trí hiện tại làm vị trí trên cùng không?</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>正在关闭回收槽...</source>
        <translation>Đang đóng máng hồi...</translation>
    </message>
    <message>
        <source>停止关闭</source>
        <translation>Dừng đóng</translation>
    </message>
    <message>
        <source>警告!回收槽开关时间未设置!</source>
        <translation>Cảnh báo! Chưa cài thời gian đóng/mở máng hồi!</translation>
    </message>
    <message>
        <source>正在打开回收槽...</source>
        <translation>Đang mở máng hồi...</translation>
    </message>
    <message>
        <source>停止打开</source>
        <translation>Dừng mở</translation>
    </message>
    <message>
        <source>正在排气 ...............</source>
        <translation>Đang xả khí ...............</translation>
    </message>
    <message>
        <source>警告:‘-’和空格的宽度不一样</source>
        <translation>Cảnh báo: độ rộng &apos;-&apos; và khoảng trắng khác nhau</translation>
    </message>
    <message>
        <source>回收槽开关检测完成!</source>
        <translation>Kiểm tra đóng/mở máng hồi hoàn tất!</translation>
    </message>
    <message>
        <source>远程二维码生成失败</source>
        <translation>Tạo mã QR từ xa thất bại</translation>
    </message>
    <message>
        <source>获取DM码内容为空!</source>
        <translation>Nội dung mã DM nhận được rỗng!</translation>
    </message>
    <message>
        <source>点阵图模式不能使用远程内容</source>
        <translation>Chế độ ma trận điểm không dùng được nội dung từ xa</translation>
    </message>
    <message>
        <source>获取DM码内容:</source>
        <translation>Nội dung mã DM nhận được:</translation>
    </message>
    <message>
        <source>receiveContent</source>
        <translation>receiveContent</translation>
    </message>
    <message>
        <source>DM码生成失败</source>
        <translation>Tạo mã DM thất bại</translation>
    </message>
    <message>
        <source>获取DM码内容跟上次相同</source>
        <translation>Nội dung mã DM giống lần trước</translation>
    </message>
    <message>
        <source>场景文件名不以@开头,不能使用远程内容</source>
        <translation>Tên tệp cảnh không bắt đầu bằng @, không dùng được nội dung từ xa</translation>
    </message>
    <message>
        <source>变量数大于8个，某些变量将不起作用!!!</source>
        <translation>Số biến lớn hơn 8, một số biến sẽ không có tác dụng!!!</translation>
    </message>
    <message>
        <source>请减少信息中的变量(或计数器)数量.</source>
        <translation>Hãy giảm số biến (hoặc bộ đếm) trong bản tin.</translation>
    </message>
    <message>
        <source>回收槽未关，是否关闭回收槽后关机!</source>
        <translation>Máng hồi chưa đóng, đóng máng hồi rồi tắt máy?</translation>
    </message>
    <message>
        <source>是否确认关机?</source>
        <translation>Tắt máy?</translation>
    </message>
    <message>
        <source>准备关机......</source>
        <translation>Chuẩn bị tắt máy......</translation>
    </message>
    <message>
        <source>正在准备关机,请等待%1秒...............</source>
        <translation>Đang chuẩn bị tắt máy, vui lòng đợi %1 giây...............</translation>
    </message>
    <message>
        <source>正在喷印...............</source>
        <translation>Đang in...............</translation>
    </message>
    <message>
        <source>暂停喷印...............</source>
        <translation>Tạm dừng in...............</translation>
    </message>
    <message>
        <source>回收槽未到底!!!!!!</source>
        <translation>Máng hồi chưa về đáy!!!!!!</translation>
    </message>
    <message>
        <source>高压故障，暂停打印.</source>
        <translation>Lỗi cao áp, tạm dừng in.</translation>
    </message>
    <message>
        <source>高压故障：两高压偏转板间的电压检测异常</source>
        <translation>Lỗi cao áp: điện áp giữa hai bản lệch cao áp bất thường</translation>
    </message>
    <message>
        <source>1.高压偏转板和高压底座潮湿、脏污，请清洗并吹干高压板和高压底座;</source>
        <translation>1. Bản lệch và đế cao áp ẩm, bẩn: hãy lau sạch và thổi khô bản lệch và đế cao áp;</translation>
    </message>
    <message>
        <source>2.机器更换主板或者高压包，请进入“系统设置”点击“重置高压”，字高设置为90时，重置高压报警值应在480—550之间;</source>
        <translation>2. Máy đã thay bo mạch chính hoặc khối cao áp: vào &quot;Cài đặt hệ thống&quot; nhấn &quot;Đặt lại cao áp&quot;, khi chiều cao chữ là 90 giá trị báo động phải trong khoảng 480–550;</translation>
    </message>
    <message>
        <source>3.高压线路漏电，请更换高压线路;</source>
        <translation>3. Dây cao áp rò điện: hãy thay dây cao áp;</translation>
    </message>
    <message>
        <source>4.高压底座漏电，请更换高压底座。</source>
        <translation>4. Đế cao áp rò điện: hãy thay đế cao áp.</translation>
    </message>
    <message>
        <source>墨水缸满报警</source>
        <translation>Báo động bình mực đầy</translation>
    </message>
    <message>
        <source>墨水过多：墨水溢出</source>
        <translation>Quá nhiều mực: mực tràn</translation>
    </message>
    <message>
        <source>1. 请停止添加墨水;</source>
        <translation>1. Hãy ngừng thêm mực;</translation>
    </message>
    <message>
        <source>2. 请排出多余墨水。</source>
        <translation>2. Hãy xả bớt mực thừa.</translation>
    </message>
    <message>
        <source>墨水液位报警</source>
        <translation>Báo động mức mực</translation>
    </message>
    <message>
        <source>墨水液位：墨水即将耗尽</source>
        <translation>Mức mực: mực sắp hết</translation>
    </message>
    <message>
        <source>1. 墨水耗尽，3小时后将自动关机，请及时添加墨水。</source>
        <translation>1. Hết mực, máy sẽ tự tắt sau 3 giờ, hãy thêm mực kịp thời.</translation>
    </message>
    <message>
        <source>回收故障，关闭回收槽，关墨线</source>
        <translation>Lỗi thu hồi, đóng máng hồi, tắt tia mực</translation>
    </message>
    <message>
        <source>回收故障：未检测到有墨水回收</source>
        <translation>Lỗi thu hồi: không phát hiện mực hồi về</translation>
    </message>
    <message>
        <source>1. 墨水未射入回收管，请修正墨线方向;</source>
        <translation>1. Tia mực không vào ống hồi, hãy chỉnh hướng tia mực;</translation>
    </message>
    <message>
        <source>2. 墨水粘度太低，请更换新墨水;</source>
        <translation>2. Độ nhớt mực quá thấp, hãy thay mực mới;</translation>
    </message>
    <message>
        <source>3. 回收管堵塞，请清通或者更换回收管;</source>
        <translation>3. Ống hồi bị tắc, hãy thông hoặc thay ống hồi;</translation>
    </message>
    <message>
        <source>4. 回收泵故障，请清洗或者更换回收泵;</source>
        <translation>4. Bơm hồi hỏng, hãy vệ sinh hoặc thay bơm hồi;</translation>
    </message>
    <message>
        <source>5. 确认各参数及设备无异常后请进入“打印设置”取消“回收故障处理”的勾选，退回主窗口界面点击“故障恢复”按钮.</source>
        <translation>5. Khi mọi tham số và thiết bị bình thường, vào &quot;Cài đặt in&quot; bỏ chọn &quot;Xử lý lỗi thu hồi&quot;, quay về màn chính và nhấn &quot;Khôi phục lỗi&quot;.</translation>
    </message>
    <message>
        <source>溶剂液位报警</source>
        <translation>Báo động mức dung môi</translation>
    </message>
    <message>
        <source>溶剂液位：溶剂即将耗尽</source>
        <translation>Mức dung môi: dung môi sắp hết</translation>
    </message>
    <message>
        <source>1. 溶剂耗尽，3小时后将自动关机，请及时添加溶剂。</source>
        <translation>1. Hết dung môi, máy sẽ tự tắt sau 3 giờ, hãy thêm dung môi kịp thời.</translation>
    </message>
    <message>
        <source>粘度故障:墨水粘度无法自动调整</source>
        <translation>Lỗi độ nhớt: không thể tự điều chỉnh độ nhớt mực</translation>
    </message>
    <message>
        <source>1. 混合阀失灵，请冲洗或者更换混合阀;</source>
        <translation>1. Van trộn hỏng, hãy súc rửa hoặc thay van trộn;</translation>
    </message>
    <message>
        <source>2. 墨水罐内的墨水异常，请更换新墨水;</source>
        <translation>2. Mực trong bình mực bất thường, hãy thay mực mới;</translation>
    </message>
    <message>
        <source>粘度计异常:</source>
        <translation>Nhớt kế bất thường:</translation>
    </message>
    <message>
        <source>1. 泵前过滤网堵塞，请更换泵前滤网;</source>
        <translation>1. Lưới lọc trước bơm bị tắc, hãy thay lưới lọc;</translation>
    </message>
    <message>
        <source>2. 粘度泵异常，请清洗或更换粘度泵;</source>
        <translation>2. Bơm độ nhớt bất thường, hãy vệ sinh hoặc thay bơm;</translation>
    </message>
    <message>
        <source>3. 粘度传感器异常，请检查传感器线路或者更换传感器.</source>
        <translation>3. Cảm biến độ nhớt bất thường, hãy kiểm tra dây cảm biến hoặc thay cảm biến.</translation>
    </message>
    <message>
        <source>粘度故障报警</source>
        <translation>Báo động lỗi độ nhớt</translation>
    </message>
    <message>
        <source>相位故障报警</source>
        <translation>Báo động lỗi pha</translation>
    </message>
    <message>
        <source>相位故障：相位信号检测异常</source>
        <translation>Lỗi pha: tín hiệu pha bất thường</translation>
    </message>
    <message>
        <source>1. 墨水分裂不正常，请调整墨水分裂;</source>
        <translation>1. Tách giọt không bình thường, hãy chỉnh điểm tách giọt;</translation>
    </message>
    <message>
        <source>2. 充电槽或者相检头脏污，请清洗充电槽和相检头;</source>
        <translation>2. Điện cực nạp hoặc đầu dò pha bẩn, hãy vệ sinh điện cực nạp và đầu dò pha;</translation>
    </message>
    <message>
        <source>3. 放大板功能性异常，请更换放大板;</source>
        <translation>3. Bo khuếch đại hỏng, hãy thay bo khuếch đại;</translation>
    </message>
    <message>
        <source>4. 相检头和墨线的距离过远，请检测喷头活动机构，调整相检头和墨线间的距离;</source>
        <translation>4. Đầu dò pha quá xa tia mực, hãy kiểm tra cơ cấu đầu in, chỉnh khoảng cách giữa đầu dò pha và tia mực;</translation>
    </message>
    <message>
        <source>5. 地线未接或者外界干扰，请连接地线或者隔离外界干扰;</source>
        <translation>5. Chưa nối đất hoặc nhiễu bên ngoài, hãy nối dây đất hoặc cách ly nguồn nhiễu;</translation>
    </message>
    <message>
        <source>6. 墨水质量异常，请更换新墨水。</source>
        <translation>6. Chất lượng mực bất thường, hãy thay mực mới.</translation>
    </message>
    <message>
        <source>喷头盖开, 喷印无法正常进行!!!</source>
        <translation>Nắp đầu in mở, không thể in!!!</translation>
    </message>
    <message>
        <source>高压故障，暂停打印</source>
        <translation>Lỗi cao áp, tạm dừng in</translation>
    </message>
    <message>
        <source>高压故障，关回收槽</source>
        <translation>Lỗi cao áp, đóng máng hồi</translation>
    </message>
    <message>
        <source>高压故障，关回收槽和墨线</source>
        <translation>Lỗi cao áp, đóng máng hồi và tắt tia mực</translation>
    </message>
    <message>
        <source>回收异常,墨线可能偏离.(%1)</source>
        <translation>Thu hồi bất thường, tia mực có thể bị lệch.(%1)</translation>
    </message>
    <message>
        <source>回收故障.</source>
        <translation>Lỗi thu hồi.</translation>
    </message>
    <message>
        <source>%1.%2[%3.%4]米/分</source>
        <translation>%1.%2[%3.%4]m/phút</translation>
    </message>
    <message>
        <source>齿轮泵转速</source>
        <translation>Tốc độ bơm BR</translation>
    </message>
    <message>
        <source>交替打印</source>
        <translation>In luân phiên</translation>
    </message>
    <message>
        <source>电眼交替</source>
        <translation>Luân phiên mắt quang</translation>
    </message>
    <message>
        <source>列延时:%1点</source>
        <translation>Trễ cột:%1 điểm</translation>
    </message>
    <message>
        <source>相位故障:飞行时间错误!</source>
        <translation>Lỗi pha: sai thời gian bay!</translation>
    </message>
    <message>
        <source>相位故障:相位检测错误!</source>
        <translation>Lỗi pha: sai dò pha!</translation>
    </message>
    <message>
        <source>相位故障，准备关机</source>
        <translation>Lỗi pha, chuẩn bị tắt máy</translation>
    </message>
    <message>
        <source>相位故障，屏蔽DAC输出</source>
        <translation>Lỗi pha, chặn đầu ra DAC</translation>
    </message>
    <message>
        <source>相位故障，屏蔽充电</source>
        <translation>Lỗi pha, chặn nạp điện</translation>
    </message>
    <message>
        <source>相位故障，暂停打印</source>
        <translation>Lỗi pha, tạm dừng in</translation>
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
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>手动设定</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>IP设置错误!</source>
        <translation>Cài đặt IP sai!</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Áp dụng thành công</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Đã ngắt kết nối</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Không hoạt động</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Đang quét</translation>
    </message>
    <message>
        <source>Authenticating</source>
        <translation>Đang xác thực</translation>
    </message>
    <message>
        <source>Associating</source>
        <translation>Đang liên kết</translation>
    </message>
    <message>
        <source>Associated</source>
        <translation>Đã liên kết</translation>
    </message>
    <message>
        <source>4-Way Handshake</source>
        <translation>Bắt tay 4 bước</translation>
    </message>
    <message>
        <source>Group Handshake</source>
        <translation>Bắt tay nhóm</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>Could not get status from wpa_supplicant</source>
        <translation>Không lấy được trạng thái từ wpa_supplicant</translation>
    </message>
    <message>
        <source>Select any network</source>
        <translation>Mạng bất kỳ</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Đã kết nối</translation>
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
        <translation>Không</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA Pre-Shared Key Error</source>
        <translation>Lỗi khóa chia sẻ trước WPA</translation>
    </message>
    <message>
        <source>WPA-PSK requires a passphrase of 8 to 63 characters
or 64 hex digit PSK</source>
        <translation>WPA-PSK cần mật khẩu từ 8 đến 63 ký tự
hoặc PSK gồm 64 chữ số hex</translation>
    </message>
    <message>
        <source>wpa_gui</source>
        <translation>wpa_gui</translation>
    </message>
    <message>
        <source>Key and password may not hold quotation marks or control characters.</source>
        <translation>Khóa và mật khẩu không được chứa dấu ngoặc kép hay ký tự điều khiển.</translation>
    </message>
    <message>
        <source>Choose a network of 1 to 32 bytes from the scan.</source>
        <translation>Chọn một mạng dài 1 đến 32 byte từ kết quả quét.</translation>
    </message>
    <message>
        <source>Failed to add network to wpa_supplicant
configuration.</source>
        <translation>Không thêm được mạng vào
cấu hình wpa_supplicant.</translation>
    </message>
    <message>
        <source>Failed to enable network in wpa_supplicant
configuration.</source>
        <translation>Không bật được mạng trong
cấu hình wpa_supplicant.</translation>
    </message>
    <message>
        <source>Choose a configured network to remove.</source>
        <translation>Chọn mạng đã cấu hình cần xóa.</translation>
    </message>
    <message>
        <source>This will permanently remove the network
from the configuration. Do you really want
to remove this network?</source>
        <translation>Mạng sẽ bị xóa vĩnh viễn khỏi
cấu hình. Bạn có thật sự muốn
xóa mạng này không?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Failed to remove network from wpa_supplicant
configuration.</source>
        <translation>Không xóa được mạng khỏi
cấu hình wpa_supplicant.</translation>
    </message>
    <message>
        <source>是否去获取数据!</source>
        <translation>Lấy dữ liệu?</translation>
    </message>
    <message>
        <source>获取数据中...</source>
        <translation>Đang lấy dữ liệu...</translation>
    </message>
    <message>
        <source>上报数据中...</source>
        <translation>Đang gửi dữ liệu...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>有线LAN</source>
        <translation>LAN có dây</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Mặt nạ:</translation>
    </message>
    <message>
        <source>GW:</source>
        <translation>Cổng:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>设备码:</source>
        <translation>Mã thiết bị:</translation>
    </message>
    <message>
        <source>服务IP:</source>
        <translation>IP máy chủ:</translation>
    </message>
    <message>
        <source>服务端口:</source>
        <translation>Cổng máy chủ:</translation>
    </message>
    <message>
        <source>应用配置</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>获取数据</source>
        <translation>Lấy dữ liệu</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Thử</translation>
    </message>
    <message>
        <source>去掉数字码</source>
        <translation>Bỏ mã số</translation>
    </message>
    <message>
        <source>去掉QR码</source>
        <translation>Bỏ mã QR</translation>
    </message>
    <message>
        <source>主获取数据按钮</source>
        <translation>Nút lấy dữ liệu chính</translation>
    </message>
    <message>
        <source>WiFi:</source>
        <translation>WiFi:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Network:</source>
        <translation>Mạng:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>ScanSSID</source>
        <translation>Quét SSID</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Quét</translation>
    </message>
    <message>
        <source>auth:</source>
        <translation>Xác thực:</translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Mã hóa:</translation>
    </message>
    <message>
        <source>PSK:</source>
        <translation>PSK:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>AddNetwork</source>
        <translation>Thêm mạng</translation>
    </message>
    <message>
        <source>Plaintext (open / no authentication)</source>
        <translation>Không mã hóa (mở / không xác thực)</translation>
    </message>
    <message>
        <source>Static WEP (no authentication)</source>
        <translation>WEP tĩnh (không xác thực)</translation>
    </message>
    <message>
        <source>Static WEP (Shared Key authentication)</source>
        <translation>WEP tĩnh (khóa dùng chung)</translation>
    </message>
    <message>
        <source>IEEE 802.1X</source>
        <translation>IEEE 802.1X</translation>
    </message>
    <message>
        <source>WPA-Personal (PSK)</source>
        <translation>WPA-Cá nhân (PSK)</translation>
    </message>
    <message>
        <source>WPA-Enterprise (EAP)</source>
        <translation>WPA-Doanh nghiệp (EAP)</translation>
    </message>
    <message>
        <source>WPA2-Personal (PSK)</source>
        <translation>WPA2-Cá nhân (PSK)</translation>
    </message>
    <message>
        <source>WPA2-Enterprise (EAP)</source>
        <translation>WPA2-Doanh nghiệp (EAP)</translation>
    </message>
    <message>
        <source>未上报的已用码已达%1条，上报完成前不能获取新数据</source>
        <translation>Có %1 báo cáo mã đã dùng chưa gửi: không thể lấy dữ liệu mới cho đến khi gửi xong</translation>
    </message>
</context>
<context>
    <name>OtherInfo</name>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Áp dụng thành công</translation>
    </message>
    <message>
        <source>点</source>
        <translation>px</translation>
    </message>
    <message>
        <source>解锁相位</source>
        <translation>Mở khóa pha</translation>
    </message>
    <message>
        <source>锁定相位</source>
        <translation>Khóa pha</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>频闪灯周期:</source>
        <translation>Chu kỳ đèn nháy:</translation>
    </message>
    <message>
        <source>相位偏移:</source>
        <translation>Độ lệch pha:</translation>
    </message>
    <message>
        <source>相位位置：</source>
        <translation>Vị trí pha:</translation>
    </message>
    <message>
        <source>相位检测电压:</source>
        <translation>Áp dò pha:</translation>
    </message>
    <message>
        <source>相检:</source>
        <translation>Dò pha:</translation>
    </message>
    <message>
        <source>飞行时间：</source>
        <translation>TG bay:</translation>
    </message>
    <message>
        <source>检测墨点数量:</source>
        <translation>Số giọt KT:</translation>
    </message>
    <message>
        <source>检测延时:</source>
        <translation>Trễ dò:</translation>
    </message>
    <message>
        <source>充电占空比100％</source>
        <translation>Tỉ lệ nạp 100%</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>Áp dụng</translation>
    </message>
</context>
<context>
    <name>PicEdit</name>
    <message>
        <source>插入模式</source>
        <translation>Chế độ chèn</translation>
    </message>
    <message>
        <source>修改模式</source>
        <translation>Chế độ sửa</translation>
    </message>
    <message>
        <source>编辑现有的多字体文件<byte value="xd"/>
请使用修改模式!!!</source>
        <translation>Để sửa tệp nhiều phông có sẵn<byte value="xd"/>
hãy dùng chế độ sửa!!!</translation>
    </message>
    <message>
        <source>放大倍数:%1</source>
        <translation>Phóng to: %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>点阵信息不能插入这种变量！</source>
        <translation>Không thể chèn biến này vào bản tin ma trận điểm!</translation>
    </message>
    <message>
        <source>本条信息的变量超过规定数量！</source>
        <translation>Số biến của bản tin vượt quá giới hạn!</translation>
    </message>
    <message>
        <source>图片已经改变，是否保存?</source>
        <translation>Ảnh đã thay đổi, có lưu không?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>文件名:)</source>
        <translation>Tên tệp:)</translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation>Tên tệp:</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>字库保存失败: %1</source>
        <translation>Lưu phông chữ thất bại: %1</translation>
    </message>
    <message>
        <source>返回信息编辑</source>
        <translation>Về sửa bản tin</translation>
    </message>
    <message>
        <source>文件保存为...</source>
        <translation>Lưu tệp thành...</translation>
    </message>
    <message>
        <source>文件另存为...</source>
        <translation>Lưu tệp thành...</translation>
    </message>
    <message>
        <source>是否立即喷印当前的文件?</source>
        <translation>In ngay tệp hiện tại?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>字库保存</source>
        <translation>Lưu phông</translation>
    </message>
    <message>
        <source>请选择字体,打开键盘并输入要编辑的字符</source>
        <translation>Chọn phông, mở bàn phím và nhập ký tự cần sửa</translation>
    </message>
    <message>
        <source>字库编辑</source>
        <translation>Sửa phông</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘,点击空白处关闭</source>
        <translation>Chạm lưới để mở bàn phím, chạm chỗ trống để đóng</translation>
    </message>
    <message>
        <source>按回车键(Enter)可增加新行. 选择字体，光栅会自动调整</source>
        <translation>Nhấn Enter để thêm dòng mới. Chọn phông, lưới sẽ tự điều chỉnh</translation>
    </message>
    <message>
        <source>选择［字体］可改变光标大小.</source>
        <translation>Chọn [Phông] để đổi kích thước con trỏ.</translation>
    </message>
    <message>
        <source>选择［绘图］方式，可以绘制任意图形</source>
        <translation>Chọn [Vẽ] để vẽ hình bất kỳ</translation>
    </message>
    <message>
        <source>光标不匹配时，不能输入或删除.</source>
        <translation>Khi con trỏ không khớp, không thể nhập hoặc xóa.</translation>
    </message>
    <message>
        <source>点击空白处可关闭键盘.</source>
        <translation>Chạm chỗ trống để đóng bàn phím.</translation>
    </message>
    <message>
        <source>通过［字库编辑］功能，用户可以自定义新字符</source>
        <translation>Với [Sửa phông chữ], người dùng có thể tự tạo ký tự mới</translation>
    </message>
    <message>
        <source>选择［文本模式］可切换到主界面编辑方式.</source>
        <translation>Chọn [Chế độ văn bản] để chuyển sang sửa trên màn hình chính.</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘,点击空白处关闭键盘</source>
        <translation>Chạm lưới để mở bàn phím, chạm chỗ trống để đóng bàn phím</translation>
    </message>
    <message>
        <source>使用［字库编辑］功能，用户可自己修改字形</source>
        <translation>Với [Sửa phông chữ], người dùng có thể tự sửa hình chữ</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>开启软键盘</source>
        <translation>Bàn phím</translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation>Biến</translation>
    </message>
    <message>
        <source>保存/打印</source>
        <translation>Lưu/In</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>5点阵</source>
        <translation>5 điểm</translation>
    </message>
    <message>
        <source>7点阵</source>
        <translation>7 điểm</translation>
    </message>
    <message>
        <source>9点阵</source>
        <translation>9 điểm</translation>
    </message>
    <message>
        <source>12点阵宋体</source>
        <translation>12 điểm Song</translation>
    </message>
    <message>
        <source>16点阵宋体</source>
        <translation>16 điểm Song</translation>
    </message>
    <message>
        <source>16点阵黑体</source>
        <translation>16 điểm Hei</translation>
    </message>
    <message>
        <source>24点阵宋体</source>
        <translation>24 điểm Song</translation>
    </message>
    <message>
        <source>24点阵黑体</source>
        <translation>24 điểm Hei</translation>
    </message>
    <message>
        <source>列高</source>
        <translation>Cao cột</translation>
    </message>
    <message>
        <source>无加粗</source>
        <translation>Không đậm</translation>
    </message>
    <message>
        <source>加粗1倍</source>
        <translation>Đậm x1</translation>
    </message>
    <message>
        <source>加粗2倍</source>
        <translation>Đậm x2</translation>
    </message>
    <message>
        <source>光栅［X:Y］</source>
        <translation>Lưới [X:Y]</translation>
    </message>
    <message>
        <source>放大比例</source>
        <translation>Tỉ lệ phóng</translation>
    </message>
    <message>
        <source> 插入模式</source>
        <translation> Chế độ chèn</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Tên tệp</translation>
    </message>
    <message>
        <source>CURR[X,Y]</source>
        <translation>CURR[X,Y]</translation>
    </message>
    <message>
        <source>新建信息</source>
        <translation>Tin mới</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Mở tệp</translation>
    </message>
    <message>
        <source>字符间距</source>
        <translation>Giãn ký tự</translation>
    </message>
    <message>
        <source>插入/修改</source>
        <translation>Chèn/Sửa</translation>
    </message>
    <message>
        <source>删除字符</source>
        <translation>Xóa ký tự</translation>
    </message>
    <message>
        <source>插入图片</source>
        <translation>Chèn ảnh</translation>
    </message>
    <message>
        <source>保存为</source>
        <translation>Lưu mới</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Lưới</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Đậm</translation>
    </message>
    <message>
        <source>显示控制符</source>
        <translation>Hiện ký tự ĐK</translation>
    </message>
    <message>
        <source>行首</source>
        <translation>Đầu dòng</translation>
    </message>
    <message>
        <source>行尾</source>
        <translation>Cuối dòng</translation>
    </message>
    <message>
        <source>字符光标</source>
        <translation>Trỏ ký tự</translation>
    </message>
    <message>
        <source>像素光标</source>
        <translation>Trỏ điểm ảnh</translation>
    </message>
    <message>
        <source>编辑现有的多字体</source>
        <translation>Sửa nhiều phông</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘，点击空白处关闭 </source>
        <translation>Chạm lưới để mở bàn phím, chạm chỗ trống để đóng </translation>
    </message>
</context>
<context>
    <name>PicWidget</name>
    <message>
        <source>警告</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>最大支持宽度:%1 高度:%2  当前请求:%3 x %4</source>
        <translation>Tối đa rộng: %1 cao: %2  Yêu cầu: %3 x %4</translation>
    </message>
    <message>
        <source>编辑字符:%1</source>
        <translation>Sửa ký tự: %1</translation>
    </message>
    <message>
        <source>[%1行,%2列]</source>
        <translation>[%1 dòng,%2 cột]</translation>
    </message>
    <message>
        <source>光标[%1,%2]</source>
        <translation>Con trỏ[%1,%2]</translation>
    </message>
    <message>
        <source>请新创建图片</source>
        <translation>Hãy tạo ảnh mới</translation>
    </message>
    <message>
        <source>文件:%1 无法打开</source>
        <translation>Tệp: %1 không mở được</translation>
    </message>
    <message>
        <source>请新创建建图片</source>
        <translation>Hãy tạo ảnh mới</translation>
    </message>
    <message>
        <source>请输入要编辑的字符</source>
        <translation>Nhập ký tự cần sửa</translation>
    </message>
    <message>
        <source>信息中的变量数超过了最大值（8）！请减小变量数.</source>
        <translation>Số biến trong bản tin vượt mức tối đa (8)! Hãy giảm số biến.</translation>
    </message>
</context>
<context>
    <name>PrintNet</name>
    <message>
        <source>远程主机拒绝连接</source>
        <translation>Máy chủ từ xa từ chối kết nối</translation>
    </message>
    <message>
        <source>远程主机关闭连接</source>
        <translation>Máy chủ từ xa đã đóng kết nối</translation>
    </message>
    <message>
        <source>远程主机未找到</source>
        <translation>Không tìm thấy máy chủ từ xa</translation>
    </message>
    <message>
        <source>连接到远程主机超时</source>
        <translation>Hết thời gian kết nối máy chủ từ xa</translation>
    </message>
    <message>
        <source>远程主机拒绝访问</source>
        <translation>Máy chủ từ xa từ chối truy cập</translation>
    </message>
    <message>
        <source>内容未找到</source>
        <translation>Không tìm thấy nội dung</translation>
    </message>
    <message>
        <source>通信失败</source>
        <translation>Giao tiếp thất bại</translation>
    </message>
    <message>
        <source>JSON获取成功!</source>
        <translation>Lấy JSON thành công!</translation>
    </message>
</context>
<context>
    <name>PrintSetting</name>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>喷印间隔太小,无法正常打印!!!</source>
        <translation>Khoảng cách in quá nhỏ, không thể in bình thường!!!</translation>
    </message>
    <message>
        <source>字体宽度为0!!!</source>
        <translation>Độ rộng phông bằng 0!!!</translation>
    </message>
    <message>
        <source>原字体宽度(%1mm)已不适用于新设置的喷印间隔，已自动调整到最大允许值(%2mm)!</source>
        <translation>Độ rộng phông cũ (%1mm) không còn phù hợp với khoảng cách in mới, đã tự chỉnh về mức tối đa cho phép (%2mm)!</translation>
    </message>
    <message>
        <source>字体宽度太小,打印字体将会被严重压缩!
建议最小字体宽度为:%1
建议最小喷印间隔为:%2</source>
        <translation>Độ rộng phông quá nhỏ, chữ in sẽ bị nén mạnh!
Độ rộng phông tối thiểu khuyến nghị: %1
Khoảng cách in tối thiểu khuyến nghị: %2</translation>
    </message>
    <message>
        <source>分段计米</source>
        <translation>Đo mét theo đoạn</translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation>Nhập mật khẩu</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>密码错误次数过多，请30秒后再试</source>
        <translation>Nhập sai mật khẩu quá nhiều lần, hãy thử lại sau 30 giây</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source> 不存在</source>
        <translation> không tồn tại</translation>
    </message>
    <message>
        <source>米标显示</source>
        <translation>Hiện dấu mét</translation>
    </message>
    <message>
        <source>跳米设置</source>
        <translation>Nhảy mét</translation>
    </message>
    <message>
        <source>取消授权</source>
        <translation>Hủy cấp quyền</translation>
    </message>
    <message>
        <source>打印电压缩放</source>
        <translation>Thu phóng áp in</translation>
    </message>
    <message>
        <source>计数器3设置</source>
        <translation>Cài đặt bộ đếm 3</translation>
    </message>
    <message>
        <source>计数器1设置</source>
        <translation>Cài đặt bộ đếm 1</translation>
    </message>
    <message>
        <source>计数器2设置</source>
        <translation>Cài đặt bộ đếm 2</translation>
    </message>
    <message>
        <source>计数器设置</source>
        <translation>Cài đặt bộ đếm</translation>
    </message>
    <message>
        <source>超高速</source>
        <translation>Siêu cao tốc</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>Cao tốc</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>Nhanh</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Tiêu chuẩn</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>Chậm</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Áp dụng thành công</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>是否确认使用推荐设置?</source>
        <translation>Dùng cài đặt khuyến nghị?</translation>
    </message>
    <message>
        <source>字体宽度不能为0</source>
        <translation>Độ rộng phông không được bằng 0</translation>
    </message>
    <message>
        <source>解锁脉冲计数</source>
        <translation>Mở khóa đếm xung</translation>
    </message>
    <message>
        <source>锁定脉冲计数</source>
        <translation>Khóa đếm xung</translation>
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
        <translation>Đang in nhóm cài đặt %1, không thể xóa</translation>
    </message>
    <message>
        <source>是否确认删除第%1组设置?</source>
        <translation>Xóa nhóm cài đặt %1?</translation>
    </message>
    <message>
        <source>是否确认删除全部设置?</source>
        <translation>Xóa toàn bộ cài đặt?</translation>
    </message>
    <message>
        <source>是否确认清零计数器1的循环值已经打印次数?</source>
        <translation>Xóa về 0 số lần đã in của vòng lặp bộ đếm 1?</translation>
    </message>
    <message>
        <source>是否确认清零计数器2的循环值已经打印次数?</source>
        <translation>Xóa về 0 số lần đã in của vòng lặp bộ đếm 2?</translation>
    </message>
    <message>
        <source>打印模式:</source>
        <translation>Chế độ in:</translation>
    </message>
    <message>
        <source>字体宽度:</source>
        <translation>Rộng phông:</translation>
    </message>
    <message>
        <source>字体加粗:</source>
        <translation>Đậm phông:</translation>
    </message>
    <message>
        <source>首行电压(%): </source>
        <translation>Áp dòng đầu (%): </translation>
    </message>
    <message>
        <source>行末电压(%): </source>
        <translation>Áp cuối dòng (%): </translation>
    </message>
    <message>
        <source>字高设置(%): </source>
        <translation>Cao chữ (%): </translation>
    </message>
    <message>
        <source>回收故障处理</source>
        <translation>Xử lý lỗi thu hồi</translation>
    </message>
    <message>
        <source>超速暂停打印</source>
        <translation>Quá tốc dừng in</translation>
    </message>
    <message>
        <source>故障停止走米</source>
        <translation>Lỗi dừng đo mét</translation>
    </message>
    <message>
        <source>信息上下颠倒</source>
        <translation>Lật trên-dưới</translation>
    </message>
    <message>
        <source>相位故障关机</source>
        <translation>Lỗi pha tắt máy</translation>
    </message>
    <message>
        <source>相位故障不打印</source>
        <translation>Lỗi pha không in</translation>
    </message>
    <message>
        <source>电眼误触禁止</source>
        <translation>Chống nhầm mắt quang</translation>
    </message>
    <message>
        <source>信息左右颠倒</source>
        <translation>Lật trái-phải</translation>
    </message>
    <message>
        <source>不打印走米</source>
        <translation>Không in vẫn đo mét</translation>
    </message>
    <message>
        <source>省点</source>
        <translation>Tiết kiệm điểm</translation>
    </message>
    <message>
        <source>调整电压</source>
        <translation>Chỉnh điện áp</translation>
    </message>
    <message>
        <source>自然数计米</source>
        <translation>Đo mét số nguyên</translation>
    </message>
    <message>
        <source>高压故障关回收槽</source>
        <translation>Lỗi CA đóng máng</translation>
    </message>
    <message>
        <source>字形优化</source>
        <translation>Tối ưu nét chữ</translation>
    </message>
    <message>
        <source>常用设置</source>
        <translation>Thường dùng</translation>
    </message>
    <message>
        <source>懒惰模式</source>
        <translation>Chế độ lười</translation>
    </message>
    <message>
        <source>贪婪模式</source>
        <translation>Chế độ tham</translation>
    </message>
    <message>
        <source>均衡模式</source>
        <translation>Chế độ cân bằng</translation>
    </message>
    <message>
        <source>慢速1</source>
        <translation>Chậm 1</translation>
    </message>
    <message>
        <source>慢速2</source>
        <translation>Chậm 2</translation>
    </message>
    <message>
        <source>慢速3</source>
        <translation>Chậm 3</translation>
    </message>
    <message>
        <source>慢速4</source>
        <translation>Chậm 4</translation>
    </message>
    <message>
        <source>慢速5</source>
        <translation>Chậm 5</translation>
    </message>
    <message>
        <source>慢速6</source>
        <translation>Chậm 6</translation>
    </message>
    <message>
        <source>慢速7</source>
        <translation>Chậm 7</translation>
    </message>
    <message>
        <source>慢速8</source>
        <translation>Chậm 8</translation>
    </message>
    <message>
        <source>慢速9</source>
        <translation>Chậm 9</translation>
    </message>
    <message>
        <source>点距调整电压位置:</source>
        <translation>Vị trí áp chỉnh khoảng điểm:</translation>
    </message>
    <message>
        <source>点距调整值(默认为0):</source>
        <translation>Chỉnh khoảng điểm (mặc định 0):</translation>
    </message>
    <message>
        <source>去除冗点模式(默认懒惰):</source>
        <translation>Chế độ bỏ điểm thừa (mặc định lười):</translation>
    </message>
    <message>
        <source>行末调整点数(默认为0):</source>
        <translation>Số điểm chỉnh cuối dòng (mặc định 0):</translation>
    </message>
    <message>
        <source>行末调整点模式:</source>
        <translation>Chế độ chỉnh điểm cuối dòng:</translation>
    </message>
    <message>
        <source>行末点微调(‰): </source>
        <translation>Tinh chỉnh điểm cuối dòng (‰): </translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Nâng cao</translation>
    </message>
    <message>
        <source>电线电缆</source>
        <translation>Dây và cáp điện</translation>
    </message>
    <message>
        <source>制药/食品/电子</source>
        <translation>Dược/Thực phẩm/Điện tử</translation>
    </message>
    <message>
        <source>建筑管材</source>
        <translation>Ống xây dựng</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>新放大板</source>
        <translation>Bo khuếch đại mới</translation>
    </message>
    <message>
        <source>高速模式</source>
        <translation>Chế độ cao tốc</translation>
    </message>
    <message>
        <source>快</source>
        <translation>Nhanh</translation>
    </message>
    <message>
        <source>每条信息只打印一次</source>
        <translation>Mỗi bản tin chỉ in một lần</translation>
    </message>
    <message>
        <source>检测回收槽</source>
        <translation>Kiểm tra máng hồi</translation>
    </message>
    <message>
        <source>使用推荐设置</source>
        <translation>Dùng khuyến nghị</translation>
    </message>
    <message>
        <source>不检测喷头盖</source>
        <translation>Không KT nắp đầu in</translation>
    </message>
    <message>
        <source>非字宽</source>
        <translation>Không theo rộng chữ</translation>
    </message>
    <message>
        <source>使用齿轮泵</source>
        <translation>Dùng bơm bánh răng</translation>
    </message>
    <message>
        <source>使用回收泵</source>
        <translation>Dùng bơm hồi</translation>
    </message>
    <message>
        <source>复位发送打印数据</source>
        <translation>Đặt lại gửi dữ liệu in</translation>
    </message>
    <message>
        <source>齿轮泵转速预警值</source>
        <translation>Ngưỡng tốc độ bơm BR</translation>
    </message>
    <message>
        <source>高压阈值：</source>
        <translation>Ngưỡng cao áp:</translation>
    </message>
    <message>
        <source>导出随机码文本</source>
        <translation>Xuất mã ngẫu nhiên</translation>
    </message>
    <message>
        <source>交替扫描隔点(默认为1):</source>
        <translation>Cách điểm quét luân phiên (mặc định 1):</translation>
    </message>
    <message>
        <source>扫描颠倒</source>
        <translation>Quét đảo</translation>
    </message>
    <message>
        <source>冗点比例(默认为0%):</source>
        <translation>Tỉ lệ điểm thừa (mặc định 0%):</translation>
    </message>
    <message>
        <source>打印时绿灯常亮</source>
        <translation>Đèn xanh sáng khi in</translation>
    </message>
    <message>
        <source>起始值: </source>
        <translation>Giá trị đầu: </translation>
    </message>
    <message>
        <source>结束值: </source>
        <translation>Giá trị cuối: </translation>
    </message>
    <message>
        <source>重复数: </source>
        <translation>Số lặp: </translation>
    </message>
    <message>
        <source>增量值: </source>
        <translation>Bước tăng: </translation>
    </message>
    <message>
        <source>当前值: </source>
        <translation>Giá trị hiện tại: </translation>
    </message>
    <message>
        <source>重设值</source>
        <translation>Giá trị đặt lại</translation>
    </message>
    <message>
        <source>清零</source>
        <translation>Xóa về 0</translation>
    </message>
    <message>
        <source>小数点位数</source>
        <translation>Số chữ số thập phân</translation>
    </message>
    <message>
        <source>可变长度</source>
        <translation>Độ dài thay đổi</translation>
    </message>
    <message>
        <source>跳米数: </source>
        <translation>Số mét nhảy: </translation>
    </message>
    <message>
        <source>跳米打印</source>
        <translation>In nhảy mét</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>Bộ đếm 1</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>Bộ đếm 2</translation>
    </message>
    <message>
        <source>计数器3</source>
        <translation>Bộ đếm 3</translation>
    </message>
    <message>
        <source>复位到起始值</source>
        <translation>Về giá trị đầu</translation>
    </message>
    <message>
        <source>生产日期:</source>
        <translation>Ngày SX:</translation>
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
        <translation>Lưu số đếm khi tắt máy</translation>
    </message>
    <message>
        <source>有效期(天):</source>
        <translation>Hạn dùng (ngày):</translation>
    </message>
    <message>
        <source>循环产品计数</source>
        <translation>Đếm SP tuần hoàn</translation>
    </message>
    <message>
        <source>分段计米1</source>
        <translation>Đo mét đoạn 1</translation>
    </message>
    <message>
        <source>分段计米2</source>
        <translation>Đo mét đoạn 2</translation>
    </message>
    <message>
        <source>添 加</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>插 入</source>
        <translation>Chèn</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Lên</translation>
    </message>
    <message>
        <source>全部删除</source>
        <translation>Xóa hết</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>清零循环</source>
        <translation>Xóa vòng lặp</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Xuống</translation>
    </message>
    <message>
        <source>起始位置: </source>
        <translation>Vị trí đầu: </translation>
    </message>
    <message>
        <source>交替间隔: </source>
        <translation>Khoảng luân phiên: </translation>
    </message>
    <message>
        <source>重复次数: </source>
        <translation>Số lần lặp: </translation>
    </message>
    <message>
        <source>无交替</source>
        <translation>Không luân phiên</translation>
    </message>
    <message>
        <source>普通交替</source>
        <translation>Luân phiên thường</translation>
    </message>
    <message>
        <source>电眼触发交替</source>
        <translation>Luân phiên mắt quang</translation>
    </message>
    <message>
        <source>首尾交替</source>
        <translation>Luân phiên đầu cuối</translation>
    </message>
    <message>
        <source> 距离尾部(mm):</source>
        <translation> Cách đuôi (mm):</translation>
    </message>
    <message>
        <source>隐藏打印值</source>
        <translation>Giá trị in ẩn</translation>
    </message>
    <message>
        <source>打印条件倍数值:</source>
        <translation>Hệ số điều kiện in:</translation>
    </message>
    <message>
        <source>隐藏值米标:</source>
        <translation>Dấu mét giá trị ẩn:</translation>
    </message>
    <message>
        <source>使用隐藏功能时必须使用计数器1 </source>
        <translation>Dùng chức năng ẩn phải dùng bộ đếm 1 </translation>
    </message>
    <message>
        <source>交替打印设置</source>
        <translation>Cài đặt in luân phiên</translation>
    </message>
    <message>
        <source>更换信息文件时执行的动作:</source>
        <translation>Khi đổi tệp bản tin:</translation>
    </message>
    <message>
        <source>产品计数器自动清0</source>
        <translation>Tự xóa bộ đếm SP</translation>
    </message>
    <message>
        <source>总产品计数器自动清0</source>
        <translation>Tự xóa tổng bộ đếm SP</translation>
    </message>
    <message>
        <source>外接显示屏:</source>
        <translation>Màn hình ngoài:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>小屏</source>
        <translation>Màn nhỏ</translation>
    </message>
    <message>
        <source>大屏</source>
        <translation>Màn lớn</translation>
    </message>
    <message>
        <source>显示屏显示:</source>
        <translation>Màn hình hiển thị:</translation>
    </message>
    <message>
        <source>总产品计数值</source>
        <translation>Tổng số sản phẩm</translation>
    </message>
    <message>
        <source>整体缩放(%) :</source>
        <translation>Thu phóng chung (%) :</translation>
    </message>
    <message>
        <source>墨线时间:</source>
        <translation>TG tia mực:</translation>
    </message>
    <message>
        <source>开机次数:</source>
        <translation>Số lần bật máy:</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>墨线时间</source>
        <translation>TG tia mực</translation>
    </message>
    <message>
        <source>builTime:%1</source>
        <translation>Thời gian build: %1</translation>
    </message>
    <message>
        <source>fpgaVersionNum: %1</source>
        <translation>Số phiên bản FPGA: %1</translation>
    </message>
    <message>
        <source>FPGAType: %1</source>
        <translation>Loại FPGA: %1</translation>
    </message>
    <message>
        <source>FPGAChip: %1</source>
        <translation>Chip FPGA: %1</translation>
    </message>
    <message>
        <source>FPGAVersion: %1</source>
        <translation>Phiên bản FPGA: %1</translation>
    </message>
    <message>
        <source>提示：交替参数不正确</source>
        <translation>Lưu ý: giá trị in luân phiên không đúng</translation>
    </message>
    <message>
        <source>要求：起始位置&lt;交替间隔</source>
        <translation>Yêu cầu: vị trí bắt đầu &lt; khoảng luân phiên</translation>
    </message>
    <message>
        <source>要求：（重复次数+起始位置）&lt;交替间隔</source>
        <translation>Yêu cầu: (số lần lặp + vị trí bắt đầu) &lt; khoảng luân phiên</translation>
    </message>
    <message>
        <source>随机码文件为空，不需要导出</source>
        <translation>Tệp mã ngẫu nhiên trống, không cần xuất</translation>
    </message>
    <message>
        <source>随机码文本将展出到U盘，请插入U盘</source>
        <translation>Mã ngẫu nhiên sẽ được xuất ra USB, hãy cắm USB</translation>
    </message>
    <message>
        <source>正在导出随机码文件到U盘......</source>
        <translation>Đang xuất tệp mã ngẫu nhiên ra USB......</translation>
    </message>
    <message>
        <source>是否立即重新计米?</source>
        <translation>Đo mét lại ngay?</translation>
    </message>
    <message>
        <source>提示：可变长度参数不正确</source>
        <translation>Lưu ý: giá trị chiều dài thay đổi không đúng</translation>
    </message>
    <message>
        <source>要求：调整长度小于喷印间隔</source>
        <translation>Yêu cầu: chiều dài hiệu chỉnh nhỏ hơn khoảng in</translation>
    </message>
</context>
<context>
    <name>PulseNumFix</name>
    <message>
        <source>根据速度</source>
        <translation>Theo tốc độ</translation>
    </message>
    <message>
        <source>根据喷印</source>
        <translation>Theo lần in</translation>
    </message>
    <message>
        <source>根据脉冲数</source>
        <translation>Theo số xung</translation>
    </message>
    <message>
        <source>根据同步器参数</source>
        <translation>Theo encoder</translation>
    </message>
    <message>
        <source>实际皮带速度(毫米/秒):</source>
        <translation>Tốc độ băng tải thực (mm/giây):</translation>
    </message>
    <message>
        <source>实际喷印间隔长度(毫米):</source>
        <translation>Khoảng cách in thực (mm):</translation>
    </message>
    <message>
        <source>长度(毫米):</source>
        <translation>Chiều dài (mm):</translation>
    </message>
    <message>
        <source>同步脉冲数</source>
        <translation>Số xung đồng bộ</translation>
    </message>
    <message>
        <source>同步器直径(毫米):</source>
        <translation>ĐK encoder (mm):</translation>
    </message>
    <message>
        <source>脉冲数/转:</source>
        <translation>Xung/vòng:</translation>
    </message>
    <message>
        <source>脉冲数修正</source>
        <translation>Hiệu chỉnh xung</translation>
    </message>
    <message>
        <source>速度不应该为0</source>
        <translation>Tốc độ không được bằng 0</translation>
    </message>
    <message>
        <source>实际同步长度不应该为0</source>
        <translation>Chiều dài đồng bộ thực không được bằng 0</translation>
    </message>
    <message>
        <source>长度不应该为0</source>
        <translation>Chiều dài không được bằng 0</translation>
    </message>
    <message>
        <source>直径不应该为0</source>
        <translation>Đường kính không được bằng 0</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>脉冲数/毫米必须大于0</source>
        <translation>Xung/mm phải lớn hơn 0</translation>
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
        <translation>Loại mã vạch</translation>
    </message>
    <message>
        <source>条形码高度</source>
        <translation>Cao mã vạch</translation>
    </message>
    <message>
        <source>条码宽度</source>
        <translation>Rộng vạch</translation>
    </message>
    <message>
        <source>1点</source>
        <translation>1 điểm</translation>
    </message>
    <message>
        <source>2点</source>
        <translation>2 điểm</translation>
    </message>
    <message>
        <source>3点</source>
        <translation>3 điểm</translation>
    </message>
    <message>
        <source>4点</source>
        <translation>4 điểm</translation>
    </message>
    <message>
        <source>5点</source>
        <translation>5 điểm</translation>
    </message>
    <message>
        <source>6点</source>
        <translation>6 điểm</translation>
    </message>
    <message>
        <source>文本1</source>
        <translation>Văn bản 1</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>Bộ đếm 1</translation>
    </message>
    <message>
        <source>文本2</source>
        <translation>Văn bản 2</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>Bộ đếm 2</translation>
    </message>
    <message>
        <source>文本3</source>
        <translation>Văn bản 3</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Giờ</translation>
    </message>
    <message>
        <source>增加数字行</source>
        <translation>Thêm dòng số</translation>
    </message>
    <message>
        <source>墨水类型</source>
        <translation>Loại mực</translation>
    </message>
    <message>
        <source>黑墨</source>
        <translation>Mực tối</translation>
    </message>
    <message>
        <source>白墨</source>
        <translation>Mực trắng</translation>
    </message>
    <message>
        <source>显示缩放</source>
        <translation>Thu phóng hiển thị</translation>
    </message>
    <message>
        <source>插入文档</source>
        <translation>Chèn tài liệu</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>FileName</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>条码保存</source>
        <translation>Lưu mã vạch</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>条形码内容无法用所选条码类型编码:</source>
        <translation>Nội dung mã vạch không mã hóa được bằng loại mã đã chọn:</translation>
    </message>
    <message>
        <source>文件未保存</source>
        <translation>Tệp chưa được lưu</translation>
    </message>
    <message>
        <source>%1点</source>
        <translation>%1 điểm</translation>
    </message>
    <message>
        <source>标签宽度:%1,标签高度:%2,文本宽度:%3</source>
        <translation>Rộng nhãn:%1, cao nhãn:%2, rộng chữ:%3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>起始值</source>
        <translation>Giá trị đầu</translation>
    </message>
    <message>
        <source>结束值</source>
        <translation>Giá trị cuối</translation>
    </message>
    <message>
        <source>循环值</source>
        <translation>Giá trị lặp</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Có</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Không</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Bỏ</translation>
    </message>
</context>
<context>
    <name>RandomCodeLog</name>
    <message>
        <source>未检测到U盘，随机码文件未导出!</source>
        <translation>Không phát hiện USB, chưa xuất tệp mã ngẫu nhiên!</translation>
    </message>
    <message>
        <source>随机码文件导出U盘失败!</source>
        <translation>Xuất tệp mã ngẫu nhiên ra USB thất bại!</translation>
    </message>
    <message>
        <source>随机码文件导出完成.</source>
        <translation>Đã xuất xong tệp mã ngẫu nhiên.</translation>
    </message>
</context>
<context>
    <name>RemoteExchange</name>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>是否接收新的信息!</source>
        <translation>Nhận bản tin mới?</translation>
    </message>
</context>
<context>
    <name>SaveFileLog</name>
    <message>
        <source>保存失败：%1</source>
        <translation>Lưu thất bại: %1</translation>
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
        <translation>Xem</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Lưu mới</translation>
    </message>
    <message>
        <source>新增图元</source>
        <translation>Thêm phần tử</translation>
    </message>
    <message>
        <source>编辑图元</source>
        <translation>Sửa phần tử</translation>
    </message>
    <message>
        <source>删除图元</source>
        <translation>Xóa phần tử</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>文档已经改变，是否保存?</source>
        <translation>Tài liệu đã thay đổi, có lưu không?</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>Bỏ qua</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>无法加载中文翻译文件</source>
        <translation>Không tải được tệp dịch tiếng Trung</translation>
    </message>
</context>
<context>
    <name>SysPara</name>
    <message>
        <source>参数文件%1的参数超出范围,已恢复默认: %2</source>
        <translation>Tham số trong tệp %1 ngoài phạm vi, đã khôi phục mặc định: %2</translation>
    </message>
    <message>
        <source>There is no Volte Para File.</source>
        <translation>Không có tệp thông số điện áp.</translation>
    </message>
    <message>
        <source>注意，电压文件大小不对！</source>
        <translation>Chú ý: kích thước tệp điện áp không đúng!</translation>
    </message>
</context>
<context>
    <name>SystemManage</name>
    <message>
        <source>自动</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>请先确认已经关闭回收槽，确认进入自动模式?</source>
        <translation>Hãy chắc chắn máng hồi đã đóng. Vào chế độ tự động?</translation>
    </message>
    <message>
        <source>是否确认进入手动模式?</source>
        <translation>Vào chế độ thủ công?</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>请先移开喷头盖!</source>
        <translation>Hãy tháo nắp đầu in trước!</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Chạy</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Áp suất</translation>
    </message>
    <message>
        <source>压缩机</source>
        <translation>Máy nén</translation>
    </message>
    <message>
        <source>是否确认启动自动清洗?</source>
        <translation>Bắt đầu súc rửa tự động?</translation>
    </message>
    <message>
        <source>是否确认墨水排除，加入清洗剂?</source>
        <translation>Xả mực và cho dung dịch rửa vào?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>正在排气,是否停止?</source>
        <translation>Đang xả khí, có dừng không?</translation>
    </message>
    <message>
        <source>恢复出厂设置成功，请重新关机上电</source>
        <translation>Đã khôi phục cài đặt gốc, vui lòng tắt và bật lại máy</translation>
    </message>
    <message>
        <source>校准触摸屏</source>
        <translation>Hiệu chỉnh màn cảm ứng</translation>
    </message>
    <message>
        <source>是否确认开始校准程序？请小心进行校准！</source>
        <translation>Bắt đầu hiệu chỉnh màn hình? Hãy hiệu chỉnh cẩn thận!</translation>
    </message>
    <message>
        <source>切换电阻屏</source>
        <translation>Màn điện trở</translation>
    </message>
    <message>
        <source>切换电容屏</source>
        <translation>Màn điện dung</translation>
    </message>
    <message>
        <source>是否确认切换屏幕!</source>
        <translation>Đổi loại màn hình?</translation>
    </message>
    <message>
        <source>切换失败</source>
        <translation>Chuyển đổi thất bại</translation>
    </message>
    <message>
        <source>切换成功</source>
        <translation>Chuyển đổi thành công</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>更新失败！</source>
        <translation>Cập nhật thất bại!</translation>
    </message>
    <message>
        <source>是否确认导出配置到U盘?</source>
        <translation>Xuất cấu hình ra USB?</translation>
    </message>
    <message>
        <source>成功导出配置到U盘</source>
        <translation>Đã xuất cấu hình ra USB</translation>
    </message>
    <message>
        <source>检测不到U盘</source>
        <translation>Không phát hiện USB</translation>
    </message>
    <message>
        <source>导出失败!</source>
        <translation>Xuất thất bại!</translation>
    </message>
    <message>
        <source>是否确认从U盘导入配置?</source>
        <translation>Nhập cấu hình từ USB?</translation>
    </message>
    <message>
        <source>从U盘成功导入配置，重启后生效!</source>
        <translation>Đã nhập cấu hình từ USB, có hiệu lực sau khi khởi động lại!</translation>
    </message>
    <message>
        <source>配置文件/udisk/sysPara.bin不存在!</source>
        <translation>Tệp cấu hình /udisk/sysPara.bin không tồn tại!</translation>
    </message>
    <message>
        <source>配置文件大小不对,导入失败!</source>
        <translation>Kích thước tệp cấu hình sai, nhập thất bại!</translation>
    </message>
    <message>
        <source>导入失败!</source>
        <translation>Nhập thất bại!</translation>
    </message>
    <message>
        <source>是否确认更新字库?</source>
        <translation>Cập nhật phông chữ?</translation>
    </message>
    <message>
        <source>更新字库成功,重启后生效!</source>
        <translation>Đã cập nhật phông chữ, có hiệu lực sau khi khởi động lại!</translation>
    </message>
    <message>
        <source>没找到对应字库，更新失败!</source>
        <translation>Không tìm thấy phông chữ phù hợp, cập nhật thất bại!</translation>
    </message>
    <message>
        <source>是否确认导出字库到U盘?</source>
        <translation>Xuất phông chữ ra USB?</translation>
    </message>
    <message>
        <source>字库导出完成!</source>
        <translation>Đã xuất phông chữ!</translation>
    </message>
    <message>
        <source>U盘不可识别!</source>
        <translation>Không nhận được USB!</translation>
    </message>
    <message>
        <source>密码不正确！</source>
        <translation>Mật khẩu không đúng!</translation>
    </message>
    <message>
        <source>是否确认更新系统?</source>
        <translation>Cập nhật hệ thống?</translation>
    </message>
    <message>
        <source>系统更新成功,重启后生效!</source>
        <translation>Đã cập nhật hệ thống, có hiệu lực sau khi khởi động lại!</translation>
    </message>
    <message>
        <source>文件不存在!</source>
        <translation>Tệp không tồn tại!</translation>
    </message>
    <message>
        <source>是否确认更新软件?</source>
        <translation>Cập nhật phần mềm?</translation>
    </message>
    <message>
        <source>软件更新成功,重启后生效!</source>
        <translation>Đã cập nhật phần mềm, có hiệu lực sau khi khởi động lại!</translation>
    </message>
    <message>
        <source>找不到更新软件！</source>
        <translation>Không tìm thấy phần mềm cập nhật!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>手动控制泵阀</source>
        <translation>Điều khiển
bơm/van thủ công</translation>
    </message>
    <message>
        <source>齿轮泵开 </source>
        <translation>Bật bơm BR </translation>
    </message>
    <message>
        <source>齿轮泵关</source>
        <translation>Tắt bơm BR</translation>
    </message>
    <message>
        <source>回收槽开</source>
        <translation>Mở máng hồi</translation>
    </message>
    <message>
        <source>回收槽关</source>
        <translation>Đóng máng hồi</translation>
    </message>
    <message>
        <source>泄压阀</source>
        <translation>Van xả áp</translation>
    </message>
    <message>
        <source>粘度泵</source>
        <translation>Bơm độ nhớt</translation>
    </message>
    <message>
        <source>混合阀</source>
        <translation>Van trộn</translation>
    </message>
    <message>
        <source>主墨泵</source>
        <translation>Bơm mực chính</translation>
    </message>
    <message>
        <source>墨水阀</source>
        <translation>Van mực</translation>
    </message>
    <message>
        <source>循环阀</source>
        <translation>Van tuần hoàn</translation>
    </message>
    <message>
        <source>回收泵</source>
        <translation>Bơm hồi</translation>
    </message>
    <message>
        <source>更新软件</source>
        <translation>Cập nhật PM</translation>
    </message>
    <message>
        <source>更新字库</source>
        <translation>Cập nhật phông</translation>
    </message>
    <message>
        <source>导出字库</source>
        <translation>Xuất phông</translation>
    </message>
    <message>
        <source>屏幕校正</source>
        <translation>Hiệu chỉnh màn</translation>
    </message>
    <message>
        <source>时间设置</source>
        <translation>Cài giờ</translation>
    </message>
    <message>
        <source>排气</source>
        <translation>Xả khí</translation>
    </message>
    <message>
        <source>导出配置到U盘</source>
        <translation>Xuất cấu hình ra USB</translation>
    </message>
    <message>
        <source>从U盘导入配置</source>
        <translation>Nhập cấu hình từ USB</translation>
    </message>
    <message>
        <source>出厂设置</source>
        <translation>Cài đặt gốc</translation>
    </message>
    <message>
        <source>自动清洗</source>
        <translation>Rửa tự động</translation>
    </message>
    <message>
        <source>切换屏幕</source>
        <translation>Đổi màn hình</translation>
    </message>
    <message>
        <source>系统升级</source>
        <translation>Nâng cấp HT</translation>
    </message>
</context>
<context>
    <name>SystemSetting</name>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>实际频率不能为%1</source>
        <translation>Tần số thực không được là %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Áp dụng thành công</translation>
    </message>
    <message>
        <source>是否更新高压包电流数据?</source>
        <translation>Cập nhật dữ liệu dòng điện của khối cao áp?</translation>
    </message>
    <message>
        <source>喷头盖未关,请先关喷头盖!</source>
        <translation>Nắp đầu in chưa đóng, hãy đóng nắp đầu in trước!</translation>
    </message>
    <message>
        <source>墨线开关未开,请先打开墨线开关!</source>
        <translation>Chưa bật tia mực, hãy bật tia mực trước!</translation>
    </message>
    <message>
        <source>回收槽未全部打开!</source>
        <translation>Máng hồi chưa mở hết!</translation>
    </message>
    <message>
        <source>自动搜索耗时较长，期间请不要进行其他操作，是否确认自动搜索最佳晶振电压?</source>
        <translation>Tự động dò mất nhiều thời gian, trong lúc đó không thao tác khác. Dò điện áp điều chế tối ưu?</translation>
    </message>
    <message>
        <source>自动搜索耗时较长，是否确认自动搜索当前频率2K范围内最佳晶振频率?</source>
        <translation>Tự động dò mất nhiều thời gian. Dò tần số điều chế tối ưu trong phạm vi 2K quanh tần số hiện tại?</translation>
    </message>
    <message>
        <source>搜索的起始频率%1 HZ超出范围?</source>
        <translation>Tần số bắt đầu dò %1 HZ ngoài phạm vi?</translation>
    </message>
    <message>
        <source>高压设置完成</source>
        <translation>Đã cài đặt xong cao áp</translation>
    </message>
    <message>
        <source>High voltage %1   ---  value %2</source>
        <translation>Cao áp %1   ---  giá trị %2</translation>
    </message>
    <message>
        <source>Oscillator voltage %1   --- 最长高电平时钟 %2</source>
        <translation>Oscillator voltage %1   --- xung mức cao dài nhất %2</translation>
    </message>
    <message>
        <source>最佳晶振电压完成</source>
        <translation>Đã tìm được điện áp điều chế tối ưu</translation>
    </message>
    <message>
        <source>Oscillator Freq %1   --- 最长高电平时钟 %2</source>
        <translation>Oscillator Freq %1   --- xung mức cao dài nhất %2</translation>
    </message>
    <message>
        <source>最佳晶振频率完成</source>
        <translation>Đã tìm được tần số điều chế tối ưu</translation>
    </message>
    <message>
        <source>停止清洗</source>
        <translation>Dừng rửa</translation>
    </message>
    <message>
        <source>开始清洗</source>
        <translation>Bắt đầu rửa</translation>
    </message>
    <message>
        <source>自动清洗时间约为一分钟，然后自动停止</source>
        <translation>Tự động rửa khoảng một phút rồi tự dừng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>正在喷嘴逆清洗......</source>
        <translation>Đang rửa ngược vòi phun......</translation>
    </message>
    <message>
        <source>清洗完成</source>
        <translation>Rửa xong</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>晶振电压(%):</source>
        <translation>Áp điều chế (%):</translation>
    </message>
    <message>
        <source>压力:</source>
        <translation>Áp suất:</translation>
    </message>
    <message>
        <source>高压包容差:</source>
        <translation>Dung sai cao áp:</translation>
    </message>
    <message>
        <source>粘度:</source>
        <translation>Độ nhớt:</translation>
    </message>
    <message>
        <source>回收泵力度(%):</source>
        <translation>Lực bơm hồi (%):</translation>
    </message>
    <message>
        <source>喷头温度:</source>
        <translation>Nhiệt đầu in:</translation>
    </message>
    <message>
        <source>粘度校正(%):</source>
        <translation>HC độ nhớt (%):</translation>
    </message>
    <message>
        <source>晶振频率:</source>
        <translation>Tần số ĐC:</translation>
    </message>
    <message>
        <source>粘度泵动作间隔(秒):</source>
        <translation>Chu kỳ bơm nhớt (giây):</translation>
    </message>
    <message>
        <source>频率修正:</source>
        <translation>HC tần số:</translation>
    </message>
    <message>
        <source>回收槽开关时间:</source>
        <translation>TG đóng/mở máng:</translation>
    </message>
    <message>
        <source>喷嘴直径:</source>
        <translation>ĐK vòi phun:</translation>
    </message>
    <message>
        <source>隔膜位置:</source>
        <translation>Vị trí màng:</translation>
    </message>
    <message>
        <source>电机电流:</source>
        <translation>Dòng động cơ:</translation>
    </message>
    <message>
        <source>隔膜位置偏移:</source>
        <translation>Lệch vị trí màng:</translation>
    </message>
    <message>
        <source>墨水温度:</source>
        <translation>Nhiệt độ mực:</translation>
    </message>
    <message>
        <source> 信息编辑模式:</source>
        <translation> Chế độ sửa:</translation>
    </message>
    <message>
        <source>脉冲计数器:</source>
        <translation>Bộ đếm xung:</translation>
    </message>
    <message>
        <source>风扇开启温度:</source>
        <translation>Nhiệt bật quạt:</translation>
    </message>
    <message>
        <source>新晶振</source>
        <translation>Tinh thể mới</translation>
    </message>
    <message>
        <source>文本模式</source>
        <translation>Chế độ chữ</translation>
    </message>
    <message>
        <source>点阵模式</source>
        <translation>Chế độ ma trận</translation>
    </message>
    <message>
        <source>场景模式</source>
        <translation>Chế độ cảnh</translation>
    </message>
    <message>
        <source>重置高压</source>
        <translation>Đặt lại cao áp</translation>
    </message>
    <message>
        <source>喷嘴逆清洗</source>
        <translation>Rửa ngược vòi</translation>
    </message>
    <message>
        <source>界面语言设置</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>搜索最佳晶振频率</source>
        <translation>Dò tần số ĐC tối ưu</translation>
    </message>
    <message>
        <source>搜索最佳晶振电压</source>
        <translation>Dò điện áp ĐC tối ưu</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>Áp dụng</translation>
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
        <translation>Khoảng</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Phông</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>插变量</source>
        <translation>Biến</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Lưu mới</translation>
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
        <translation>Đậm</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>文档已经改变，是否保存?</source>
        <translation>Tài liệu đã thay đổi, có lưu không?</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>信息文件太大,无法打开: %1</source>
        <translation>Tệp bản tin quá lớn, không mở được: %1</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Không mở được tệp</translation>
    </message>
    <message>
        <source>是否确认将文件内容追加到打开的文件?</source>
        <translation>Nối nội dung tệp vào tệp đang mở?</translation>
    </message>
    <message>
        <source>文件名无效,请重新输入!</source>
        <translation>Tên tệp không hợp lệ, vui lòng nhập lại!</translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>Nhắc nhở</translation>
    </message>
    <message>
        <source>检测到有图片 %1 来自U盘，是否拷贝图片到本地?</source>
        <translation>Phát hiện ảnh %1 từ USB, sao chép ảnh vào máy?</translation>
    </message>
    <message>
        <source>图片 %1 拷贝失败!</source>
        <translation>Sao chép ảnh %1 thất bại!</translation>
    </message>
    <message>
        <source>以.txt保存将丢失所有格式，你是否愿意保存为.html格式?</source>
        <translation>Lưu dạng .txt sẽ mất toàn bộ định dạng, lưu dạng .html thay thế?</translation>
    </message>
    <message>
        <source>无法保存文件</source>
        <translation>Không lưu được tệp</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>二维码变量设置</source>
        <translation>Biến mã QR</translation>
    </message>
    <message>
        <source>条形码变量设置</source>
        <translation>Biến mã vạch</translation>
    </message>
</context>
<context>
    <name>TimeSettingDialog</name>
    <message>
        <source>设置时间</source>
        <translation>Cài đặt giờ</translation>
    </message>
    <message>
        <source>年：</source>
        <translation>Năm:</translation>
    </message>
    <message>
        <source>月：</source>
        <translation>Tháng:</translation>
    </message>
    <message>
        <source>日:</source>
        <translation>Ngày:</translation>
    </message>
    <message>
        <source>时：</source>
        <translation>Giờ:</translation>
    </message>
    <message>
        <source>分：</source>
        <translation>Phút:</translation>
    </message>
    <message>
        <source>秒:</source>
        <translation>Giây:</translation>
    </message>
</context>
<context>
    <name>TriggerCtrl</name>
    <message>
        <source>延时(毫米):</source>
        <translation>Trễ (mm):</translation>
    </message>
    <message>
        <source>延时(毫秒):</source>
        <translation>Trễ (ms):</translation>
    </message>
    <message>
        <source>触发延时(毫米)</source>
        <translation>Trễ kích (mm)</translation>
    </message>
    <message>
        <source>重复间隔(毫米)</source>
        <translation>Khoảng lặp (mm)</translation>
    </message>
    <message>
        <source>封锁间隔(毫米)</source>
        <translation>Khoảng khóa (mm)</translation>
    </message>
    <message>
        <source>触发延时(毫秒)</source>
        <translation>Trễ kích (ms)</translation>
    </message>
    <message>
        <source>重复间隔(毫秒)</source>
        <translation>Khoảng lặp (ms)</translation>
    </message>
    <message>
        <source>封锁时间(毫秒)</source>
        <translation>TG khóa (ms)</translation>
    </message>
    <message>
        <source>喷印比例(%)</source>
        <translation>Tỉ lệ in (%)</translation>
    </message>
    <message>
        <source>字符宽度</source>
        <translation>Rộng ký tự</translation>
    </message>
    <message>
        <source>提示：参数不正确</source>
        <translation>Lưu ý: tham số không đúng</translation>
    </message>
    <message>
        <source>脉冲数/毫米必须小于256</source>
        <translation>Xung/mm phải nhỏ hơn 256</translation>
    </message>
    <message>
        <source>要求：触发长度小于喷印间隔</source>
        <translation>Yêu cầu: chiều dài kích hoạt nhỏ hơn khoảng cách in</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Áp dụng thành công</translation>
    </message>
    <message>
        <source>封锁间隔(毫秒)</source>
        <translation>Khoảng khóa (ms)</translation>
    </message>
    <message>
        <source>触发模式</source>
        <translation>Chế độ kích hoạt</translation>
    </message>
    <message>
        <source>同步器触发</source>
        <translation>Kích bằng encoder</translation>
    </message>
    <message>
        <source>光电电平触发</source>
        <translation>Mắt quang theo mức</translation>
    </message>
    <message>
        <source>光电边沿触发</source>
        <translation>Mắt quang theo sườn</translation>
    </message>
    <message>
        <source>延时触发</source>
        <translation>Kích hoạt trễ</translation>
    </message>
    <message>
        <source>脉冲数/毫米</source>
        <translation>Xung/mm</translation>
    </message>
    <message>
        <source>喷印间隔(毫米)</source>
        <translation>Khoảng in (mm)</translation>
    </message>
    <message>
        <source>脉冲数修正</source>
        <translation>Hiệu chỉnh xung</translation>
    </message>
    <message>
        <source>同步喷印模式</source>
        <translation>Chế độ in đồng bộ</translation>
    </message>
    <message>
        <source>字符宽度:</source>
        <translation>Rộng ký tự:</translation>
    </message>
    <message>
        <source>镜象交替类型</source>
        <translation>Kiểu luân phiên gương</translation>
    </message>
    <message>
        <source>电眼清零</source>
        <translation>Xóa theo mắt quang</translation>
    </message>
    <message>
        <source>镜像交替间隔</source>
        <translation>Khoảng luân phiên gương</translation>
    </message>
    <message>
        <source>脉冲信号值:</source>
        <translation>Giá trị tín hiệu xung:</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>Số lần lặp</translation>
    </message>
    <message>
        <source>同步打印</source>
        <translation>In đồng bộ</translation>
    </message>
    <message>
        <source>同步器清零</source>
        <translation>Xóa encoder</translation>
    </message>
    <message>
        <source>间隔模式:</source>
        <translation>Chế độ khoảng:</translation>
    </message>
    <message>
        <source>产生脉冲所需计数:</source>
        <translation>Số đếm mỗi xung:</translation>
    </message>
    <message>
        <source>脉冲输出使能</source>
        <translation>Bật đầu ra xung</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>行末&lt;-&gt;行首</source>
        <translation>Cuối dòng&lt;-&gt;Đầu dòng</translation>
    </message>
    <message>
        <source>行首&lt;-&gt;行首</source>
        <translation>Đầu dòng&lt;-&gt;Đầu dòng</translation>
    </message>
    <message>
        <source>按字符宽度</source>
        <translation>Theo rộng ký tự</translation>
    </message>
    <message>
        <source>按喷印比例</source>
        <translation>Theo tỉ lệ in</translation>
    </message>
    <message>
        <source>禁止电眼清零</source>
        <translation>Cấm xóa mắt quang</translation>
    </message>
    <message>
        <source>允许电眼复位</source>
        <translation>Cho phép mắt quang đặt lại</translation>
    </message>
    <message>
        <source>允许电眼立即复位</source>
        <translation>Mắt quang đặt lại ngay</translation>
    </message>
    <message>
        <source>同步器正反转打印</source>
        <translation>Encoder in thuận nghịch</translation>
    </message>
    <message>
        <source>同步器只正转打印</source>
        <translation>Encoder chỉ in thuận</translation>
    </message>
    <message>
        <source>同步器只反转打印</source>
        <translation>Encoder chỉ in nghịch</translation>
    </message>
    <message>
        <source>无镜像打印</source>
        <translation>Không in gương</translation>
    </message>
    <message>
        <source>自动水平翻转 </source>
        <translation>Tự lật ngang </translation>
    </message>
    <message>
        <source>自动垂直翻转</source>
        <translation>Tự lật dọc</translation>
    </message>
    <message>
        <source>中心对称旋转</source>
        <translation>Xoay 180°</translation>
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
        <translation>Sửa logo</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Nhập</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>保存为</source>
        <translation>Lưu mới</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Rộng</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>图像扩张</source>
        <translation>Mở rộng</translation>
    </message>
    <message>
        <source>图像裁剪</source>
        <translation>Cắt ảnh</translation>
    </message>
    <message>
        <source>放大倍数:%1</source>
        <translation>Phóng to: %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>图片已经改变，是否保存?</source>
        <translation>Ảnh đã thay đổi, có lưu không?</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Nhập tệp</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Mở tệp</translation>
    </message>
    <message>
        <source>图片保存为...</source>
        <translation>Lưu ảnh thành...</translation>
    </message>
    <message>
        <source>图片另存为...</source>
        <translation>Lưu ảnh thành...</translation>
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
        <translation>Loại</translation>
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
        <translation>In thuận</translation>
    </message>
    <message>
        <source>反相打印</source>
        <translation>In đảo màu</translation>
    </message>
    <message>
        <source>信息前缀</source>
        <translation>Tiền tố</translation>
    </message>
    <message>
        <source>变量(初值)</source>
        <translation>Biến (giá trị đầu)</translation>
    </message>
    <message>
        <source>计数器(变量)</source>
        <translation>Bộ đếm (biến)</translation>
    </message>
    <message>
        <source>信息后缀</source>
        <translation>Hậu tố</translation>
    </message>
    <message>
        <source>变量增量</source>
        <translation>Bước tăng biến</translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation>Tự làm mới</translation>
    </message>
    <message>
        <source>DM码尺寸:</source>
        <translation>Cỡ mã DM:</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Mặc định</translation>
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
        <translation>Tự chèn thời gian</translation>
    </message>
    <message>
        <source>插入文档</source>
        <translation>Chèn tài liệu</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Mã vạch</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>输入内容超出选择DM码尺寸大小，请选择更大的尺寸！</source>
        <translation>Nội dung vượt quá kích thước mã DM đã chọn, hãy chọn kích thước lớn hơn!</translation>
    </message>
    <message>
        <source>二维码内容无法编码，请减少内容！</source>
        <translation>Nội dung mã QR không mã hóa được, hãy giảm nội dung!</translation>
    </message>
</context>
<context>
    <name>zkWidget</name>
    <message>
        <source>警告</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>请新创建建图片</source>
        <translation>Hãy tạo ảnh mới</translation>
    </message>
</context>
</TS>
