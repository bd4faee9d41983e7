<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Constructor de DevOp: sysParam no puede ser nulo</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>当前行数:%1  冗点数:%2,冗点数过多,请修改您的配置!!</source>
        <translation>Filas actuales: %1  Puntos redundantes: %2. Demasiados puntos redundantes, ¡modifique la configuración!!</translation>
    </message>
    <message>
        <source>字高太小或是高压包数据未初始化，您当前错误将忽略所有高压错误</source>
        <translation>Altura de carácter muy pequeña o datos del módulo de AT sin inicializar; se ignorarán todos los errores de AT</translation>
    </message>
    <message>
        <source>字高超出范围</source>
        <translation>Altura de carácter fuera de rango</translation>
    </message>
    <message>
        <source>在同步计米的情况下无打印串或显示区域为零</source>
        <translation>Medición por encoder: no hay texto a imprimir o el área de visualización es cero</translation>
    </message>
    <message>
        <source>在同步计米的情况下喷印同步脉冲数过多，请检查你的配置</source>
        <translation>Medición por encoder: demasiados pulsos de sincronismo por impresión, revise la configuración</translation>
    </message>
    <message>
        <source>喷印字符串太短，请增加字符串长度或在打印设置中减少喷印长度</source>
        <translation>Texto de impresión demasiado corto. Alárguelo o reduzca la longitud de impresión en Ajustes de impresión</translation>
    </message>
    <message>
        <source>喷印长度太短，请减少字符串长度或在打印设置中增加喷印长度</source>
        <translation>Longitud de impresión demasiado corta. Acorte el texto o aumente la longitud de impresión en Ajustes de impresión</translation>
    </message>
</context>
<context>
    <name>DialogAuthorization</name>
    <message>
        <source>输入密码</source>
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <source>授权密码:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>正在校验…</source>
        <translation>Comprobando…</translation>
    </message>
</context>
<context>
    <name>DialogCycleprint</name>
    <message>
        <source>1循环范围:0-</source>
        <translation>Rango del ciclo 1: 0-</translation>
    </message>
    <message>
        <source>2循环范围:0-</source>
        <translation>Rango del ciclo 2: 0-</translation>
    </message>
    <message>
        <source>3循环范围:0-</source>
        <translation>Rango del ciclo 3: 0-</translation>
    </message>
    <message>
        <source>4循环范围:0-</source>
        <translation>Rango del ciclo 4: 0-</translation>
    </message>
    <message>
        <source>5循环范围:0-</source>
        <translation>Rango del ciclo 5: 0-</translation>
    </message>
    <message>
        <source>6循环范围:0-</source>
        <translation>Rango del ciclo 6: 0-</translation>
    </message>
    <message>
        <source>1循环次数:</source>
        <translation>Veces del ciclo 1:</translation>
    </message>
    <message>
        <source>2循环次数:</source>
        <translation>Veces del ciclo 2:</translation>
    </message>
    <message>
        <source>3循环次数:</source>
        <translation>Veces del ciclo 3:</translation>
    </message>
    <message>
        <source>4循环次数:</source>
        <translation>Veces del ciclo 4:</translation>
    </message>
    <message>
        <source>5循环次数:</source>
        <translation>Veces del ciclo 5:</translation>
    </message>
    <message>
        <source>6循环次数:</source>
        <translation>Veces del ciclo 6:</translation>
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
        <translation>Locales</translation>
    </message>
    <message>
        <source>U盘文件</source>
        <translation>Archivos USB</translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation>Borrar archivo</translation>
    </message>
    <message>
        <source>删除全部</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>从U盘导入</source>
        <translation>Importar de USB</translation>
    </message>
    <message>
        <source>导出到U盘</source>
        <translation>Exportar a USB</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>文件操作</source>
        <translation>Operaciones de archivo</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>U盘未插入或无法识别,请重新插拔设备!</source>
        <translation>Memoria USB no insertada o no reconocida. ¡Retírela y vuelva a insertarla!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>是否确认将所有文件导出到U盘?</source>
        <translation>¿Exportar todos los archivos a la memoria USB?</translation>
    </message>
    <message>
        <source>成功导出到U盘?</source>
        <translation>¿Exportado a la memoria USB?</translation>
    </message>
    <message>
        <source>导出到U盘失败!</source>
        <translation>¡Error al exportar a la memoria USB!</translation>
    </message>
    <message>
        <source>是否确认从U盘导入所有文件?</source>
        <translation>¿Importar todos los archivos de la memoria USB?</translation>
    </message>
    <message>
        <source>成功从U盘导入?</source>
        <translation>¿Importado de la memoria USB?</translation>
    </message>
    <message>
        <source>从U盘导入失败!</source>
        <translation>¡Error al importar de la memoria USB!</translation>
    </message>
    <message>
        <source>是否确认删除所有文件?</source>
        <translation>¿Borrar todos los archivos?</translation>
    </message>
    <message>
        <source>是否确认删除当前文件?</source>
        <translation>¿Borrar el archivo actual?</translation>
    </message>
    <message>
        <source>U盘未插入或U盘根目录下的doc文件夹不存在!</source>
        <translation>¡Memoria USB no insertada o sin carpeta &quot;doc&quot; en la raíz!</translation>
    </message>
</context>
<context>
    <name>DialogFontSize</name>
    <message>
        <source>选择字体大小</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>5点(英)</source>
        <translation>5 ptos (latín)</translation>
    </message>
    <message>
        <source>7点(英)</source>
        <translation>7 ptos (latín)</translation>
    </message>
    <message>
        <source>9点(中/英)</source>
        <translation>9 ptos (CN/latín)</translation>
    </message>
    <message>
        <source>12点(中/英)</source>
        <translation>12 ptos (CN/latín)</translation>
    </message>
    <message>
        <source>16点(中/英)</source>
        <translation>16 ptos (CN/latín)</translation>
    </message>
    <message>
        <source>24点(中/英)</source>
        <translation>24 ptos (CN/latín)</translation>
    </message>
    <message>
        <source>32点</source>
        <translation>32 ptos</translation>
    </message>
    <message>
        <source>7点(左横)</source>
        <translation>7 ptos (lado izq.)</translation>
    </message>
    <message>
        <source>7点(右横)</source>
        <translation>7 ptos (lado der.)</translation>
    </message>
    <message>
        <source>9点(左横)</source>
        <translation>9 ptos (lado izq.)</translation>
    </message>
    <message>
        <source>9点(右横)</source>
        <translation>9 ptos (lado der.)</translation>
    </message>
    <message>
        <source>7点(孟加拉)</source>
        <translation>7 ptos (bengalí)</translation>
    </message>
    <message>
        <source>7点(rf7)</source>
        <translation>7 ptos (rf7)</translation>
    </message>
    <message>
        <source>21点(rf21)</source>
        <translation>21 ptos (rf21)</translation>
    </message>
    <message>
        <source>12点(新罗马)</source>
        <translation>12 ptos (Times)</translation>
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
        <translation>ID de fuentes</translation>
    </message>
</context>
<context>
    <name>DialogInsertVari</name>
    <message>
        <source>变量插入</source>
        <translation>Insertar variable</translation>
    </message>
    <message>
        <source>变量类型</source>
        <translation>Tipo de variable</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>周</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>Contador 1</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>Contador 2</translation>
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
        <translation>Código aleatorio 1</translation>
    </message>
    <message>
        <source>计数器3</source>
        <translation>Contador 3</translation>
    </message>
    <message>
        <source>第XXX天</source>
        <translation>Día XXX</translation>
    </message>
    <message>
        <source>隐藏变量</source>
        <translation>Variable oculta</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Fecha caducidad</translation>
    </message>
    <message>
        <source>生产日期</source>
        <translation>Fecha fabricación</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>数字个数</source>
        <translation>Nº dígitos</translation>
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
        <translation>Interlineado y espaciado</translation>
    </message>
    <message>
        <source>行间距:</source>
        <translation>Interlineado:</translation>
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
        <translation>Espaciado car.:</translation>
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
        <translation>Locales</translation>
    </message>
    <message>
        <source>U盘文件</source>
        <translation>Archivos USB</translation>
    </message>
    <message>
        <source>预览文件内容：</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>请输入文件名：</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>文件名无效,请重新输入!</source>
        <translation>Nombre de archivo no válido, ¡introdúzcalo de nuevo!</translation>
    </message>
    <message>
        <source>U盘未插入或U盘根目录下的doc文件夹不存在!</source>
        <translation>¡Memoria USB no insertada o sin carpeta &quot;doc&quot; en la raíz!</translation>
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
        <translation>Metros:</translation>
    </message>
    <message>
        <source>目前循环范围:</source>
        <translation>Rango de ciclo:</translation>
    </message>
    <message>
        <source>起始:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>米</source>
        <translation>m</translation>
    </message>
    <message>
        <source>结束:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>剩余米数:</source>
        <translation>Metros restantes:</translation>
    </message>
    <message>
        <source>循环次数:</source>
        <translation>Ciclos:</translation>
    </message>
    <message>
        <source>立即重新计米</source>
        <translation>Reiniciar metraje</translation>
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
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Sel. todo</translation>
    </message>
</context>
<context>
    <name>DlgInputAddr</name>
    <message>
        <source>VPN地址设置</source>
        <translation>Dirección VPN</translation>
    </message>
    <message>
        <source>超级节点地址:</source>
        <translation>Dirección del supernodo:</translation>
    </message>
    <message>
        <source>本机VPN地址:</source>
        <translation>Dirección VPN local:</translation>
    </message>
    <message>
        <source>不填则不变</source>
        <translation>Vacío: sin cambios</translation>
    </message>
    <message>
        <source>社区名:</source>
        <translation>Comunidad:</translation>
    </message>
    <message>
        <source>密钥:</source>
        <translation>Clave:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>VPN设置未能保存</source>
        <translation>No se pudieron guardar los ajustes VPN</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>未安装VPN地址，VPN未启动</source>
        <translation>No hay direcciones VPN instaladas; la VPN no se ha iniciado.</translation>
    </message>
</context>
<context>
    <name>DlgMutiLanguage</name>
    <message>
        <source>界面语言设置</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>(注意: 选择切换显示语言, 重启后才能生效)</source>
        <translation>(Nota: el nuevo idioma se aplica tras reiniciar)</translation>
    </message>
</context>
<context>
    <name>DlgMyWarring</name>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DlgVarLength</name>
    <message>
        <source>变长喷印参数</source>
        <translation>Impresión de longitud variable</translation>
    </message>
    <message>
        <source>头部长度(m)</source>
        <translation>Longitud inicial (m)</translation>
    </message>
    <message>
        <source>调整长度(mm)</source>
        <translation>Ajuste (mm)</translation>
    </message>
    <message>
        <source>尾部长度(m)</source>
        <translation>Longitud final (m)</translation>
    </message>
    <message>
        <source>总长(m)</source>
        <translation>Longitud total (m)</translation>
    </message>
    <message>
        <source>可变长度允许</source>
        <translation>Longitud variable activa</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>FileLogger</name>
    <message>
        <source>The directory and all its contents have been removed</source>
        <translation>Se ha borrado la carpeta con todo su contenido</translation>
    </message>
    <message>
        <source>Failed to remove the directory</source>
        <translation>No se pudo borrar la carpeta</translation>
    </message>
</context>
<context>
    <name>FileTranseceiver</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>软件更新成功,重启后生效!</source>
        <translation>Software actualizado, ¡efectivo tras reiniciar!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>更新失败！</source>
        <translation>¡Actualización fallida!</translation>
    </message>
    <message>
        <source>文件传输服务无法使用端口 %1</source>
        <translation>El servicio de transferencia de archivos no puede usar el puerto %1</translation>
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
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>新增图元</source>
        <translation>Añadir elemento</translation>
    </message>
    <message>
        <source>编辑图元</source>
        <translation>Editar elemento</translation>
    </message>
    <message>
        <source>删除图元</source>
        <translation>Borrar elemento</translation>
    </message>
    <message>
        <source>插入图像</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Previa</translation>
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
        <translation>Primero</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>插入图片</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <source>[ %1行 x %2列 ]</source>
        <translation>[ %1 filas x %2 col. ]</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[&lt;span style=&quot;color:red;font-size:12px;&quot;&gt; %1行 &lt;/span&gt;x %2列 ]&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[&lt;span style=&quot;color:red;font-size:12px;&quot;&gt; %1 filas &lt;/span&gt;x %2 col. ]&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>InkJetPrinter</name>
    <message>
        <source>Osmert喷码</source>
        <translation>Codificador Osmert</translation>
    </message>
    <message>
        <source>喷印速度过快或间隔太短！无法喷印完全，自动暂停喷印!!!</source>
        <translation>¡Velocidad demasiado alta o intervalo demasiado corto! Impresión incompleta, ¡impresión pausada automáticamente!!!</translation>
    </message>
    <message>
        <source>喷印速度过快或间隔太短！无法喷印完全!!!</source>
        <translation>¡Velocidad demasiado alta o intervalo demasiado corto! ¡Impresión incompleta!!!</translation>
    </message>
    <message>
        <source>速度过快,信息喷印不全!!!</source>
        <translation>Velocidad demasiado alta, ¡mensaje impreso incompleto!!!</translation>
    </message>
    <message>
        <source>速度过快,请检查是否漏喷!!!</source>
        <translation>Velocidad demasiado alta, ¡compruebe si faltan impresiones!!!</translation>
    </message>
    <message>
        <source>速度过快,信息喷印不全!!</source>
        <translation>Velocidad demasiado alta, ¡mensaje impreso incompleto!!</translation>
    </message>
    <message>
        <source>喷印速度过快！无法喷印完全，自动暂停喷印!!!</source>
        <translation>¡Velocidad demasiado alta! Impresión incompleta, ¡impresión pausada automáticamente!!!</translation>
    </message>
    <message>
        <source>喷印速度过快！无法喷印完全!!!</source>
        <translation>¡Velocidad demasiado alta! ¡Impresión incompleta!!!</translation>
    </message>
    <message>
        <source>压力波动超过设定的5个值.</source>
        <translation>La presión osciló más de 5 valores ajustados.</translation>
    </message>
    <message>
        <source>压力泄漏或压力传感器故障!</source>
        <translation>¡Fuga de presión o fallo del sensor de presión!</translation>
    </message>
    <message>
        <source>停止打印，自动关闭高压.</source>
        <translation>Impresión detenida, AT desconectada automáticamente.</translation>
    </message>
    <message>
        <source>压力异常:上次压力值%1,当前压力值%2</source>
        <translation>Presión anormal: valor anterior %1, valor actual %2</translation>
    </message>
    <message>
        <source>齿轮泵转速过高，请立即停机并联系供应商!</source>
        <translation>Velocidad de la bomba de engranajes demasiado alta, ¡pare la máquina y contacte con su proveedor!</translation>
    </message>
    <message>
        <source>齿轮泵转速过高，请清理过滤器或者检查是否泄露!</source>
        <translation>Velocidad de la bomba de engranajes demasiado alta, ¡limpie el filtro o busque fugas!</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!主墨泵故障</source>
        <translation>¡¡¡ERROR!!!!!!!!! Fallo de la bomba principal de tinta</translation>
    </message>
    <message>
        <source>主墨泵故障!!!</source>
        <translation>¡Fallo de la bomba principal de tinta!!!</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!压缩机故障</source>
        <translation>¡¡¡ERROR!!!!!!!!! Fallo del compresor</translation>
    </message>
    <message>
        <source>压缩机故障!!!</source>
        <translation>¡Fallo del compresor!!!</translation>
    </message>
    <message>
        <source>定时开机</source>
        <translation>Arranque programado</translation>
    </message>
    <message>
        <source>运行中压力泄漏，停齿轮泵!</source>
        <translation>Fuga de presión en marcha, ¡bomba de engranajes parada!</translation>
    </message>
    <message>
        <source>与FPGA通信恢复正常</source>
        <translation>Comunicación con la FPGA restablecida</translation>
    </message>
    <message>
        <source>缺少墨水,喷码机不能正常工作!</source>
        <translation>Falta tinta, ¡la impresora no puede funcionar correctamente!</translation>
    </message>
    <message>
        <source>测试时间结束，准备关机</source>
        <translation>Tiempo de prueba terminado, preparando apagado</translation>
    </message>
    <message>
        <source>定时开机循环完成，准备关机</source>
        <translation>Ciclo de arranque programado completo, preparando apagado</translation>
    </message>
    <message>
        <source>准备关机</source>
        <translation>Preparando apagado</translation>
    </message>
    <message>
        <source>与FPGA失去通信!!!</source>
        <translation>¡Comunicación con la FPGA perdida!!!</translation>
    </message>
    <message>
        <source>开始自检,请等待60秒...............</source>
        <translation>Autotest iniciado, espere 60 s...............</translation>
    </message>
    <message>
        <source>开始自检,请等待%1秒...............</source>
        <translation>Autotest iniciado, espere %1 s...............</translation>
    </message>
    <message>
        <source>自检完成!!!</source>
        <translation>¡Autotest completado!!!</translation>
    </message>
    <message>
        <source>回收槽到头</source>
        <translation>Canaleta en posición final</translation>
    </message>
    <message>
        <source>电机故障</source>
        <translation>Fallo del motor</translation>
    </message>
    <message>
        <source>电机故障!!!</source>
        <translation>¡Fallo del motor!!!</translation>
    </message>
    <message>
        <source>回收槽卡住或者回收槽开关时间设置错误</source>
        <translation>Canaleta atascada o tiempo de apertura/cierre de canaleta mal ajustado</translation>
    </message>
    <message>
        <source>压力过高,请检查管路是否堵塞,然后点击故障恢复按钮</source>
        <translation>Presión demasiado alta. Compruebe si hay obstrucciones en los conductos y pulse Reset fallo</translation>
    </message>
    <message>
        <source>pressureRate = %1</source>
        <translation>pressureRate = %1</translation>
    </message>
    <message>
        <source>高转速下压力提升缓慢,请检查管路是否堵塞或者压力传感器是否正常</source>
        <translation>La presión sube lentamente a alta velocidad. Compruebe si hay obstrucciones en los conductos y el sensor de presión</translation>
    </message>
    <message>
        <source>转速过低,压力值过高,请检查压力传感器是否正常</source>
        <translation>Velocidad demasiado baja, presión demasiado alta. Compruebe el sensor de presión</translation>
    </message>
    <message>
        <source>转速过高,压力偏低,请检查管路是否堵塞</source>
        <translation>Velocidad demasiado alta, presión baja. Compruebe si hay obstrucciones en los conductos</translation>
    </message>
    <message>
        <source>转速过高,压力过高,请检查压力传感器是否正常</source>
        <translation>Velocidad demasiado alta, presión demasiado alta. Compruebe el sensor de presión</translation>
    </message>
    <message>
        <source>转速过高,请检查管路是否堵塞</source>
        <translation>Velocidad demasiado alta. Compruebe si hay obstrucciones en los conductos</translation>
    </message>
    <message>
        <source>     主窗口 </source>
        <translation>     Principal </translation>
    </message>
    <message>
        <source>信息编辑</source>
        <translation>Editar mensaje</translation>
    </message>
    <message>
        <source>图案编辑</source>
        <translation>Editar logo</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Ajustes impr.</translation>
    </message>
    <message>
        <source>触发设置</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Ajustes del sistema</translation>
    </message>
    <message>
        <source>系统管理</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Otra info</translation>
    </message>
    <message>
        <source>日志信息</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>网络管理</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>TabWidget</source>
        <translation>TabWidget</translation>
    </message>
    <message>
        <source>添加溶剂:</source>
        <translation>Añadir disolvente:</translation>
    </message>
    <message>
        <source>警告!!!!!!!!!!!粘度值偏低</source>
        <translation>¡¡¡AVISO!!!!!!!!! Viscosidad baja</translation>
    </message>
    <message>
        <source>错误!!!!!!!!!!!粘度偏大故障</source>
        <translation>¡¡¡ERROR!!!!!!!!! Fallo por viscosidad alta</translation>
    </message>
    <message>
        <source>粘度检测异常,粘度值太大!!!</source>
        <translation>Medición de viscosidad anormal, ¡viscosidad demasiado alta!!!</translation>
    </message>
    <message>
        <source>混合阀打开2:</source>
        <translation>Válvula de mezcla abierta 2:</translation>
    </message>
    <message>
        <source>警告:加热器长时间无法达到预期温度，故障或设置错误！</source>
        <translation>Aviso: el calentador no alcanza la temperatura ajustada desde hace tiempo, ¡fallo o ajuste erróneo!</translation>
    </message>
    <message>
        <source>加热器长时间无法达到预期温度，故障或设置错误！</source>
        <translation>El calentador no alcanza la temperatura ajustada desde hace tiempo, ¡fallo o ajuste erróneo!</translation>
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
        <translation>hanziDisplayLabels sin inicializar</translation>
    </message>
    <message>
        <source>找不到输入法初始化文件</source>
        <translation>No se encuentra el archivo de inicio del método de entrada</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>myInputMethod is null</source>
        <translation>myInputMethod is null</translation>
    </message>
    <message>
        <source>小写</source>
        <translation>Minúsc.</translation>
    </message>
    <message>
        <source>大写</source>
        <translation>Mayúsc.</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Sel. todo</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Deshacer</translation>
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
        <translation>Ant.</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Sig.</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>Retroceso</translation>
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
        <translation>Arriba</translation>
    </message>
    <message>
        <source>特殊字</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>行首</source>
        <translation>Inicio línea</translation>
    </message>
    <message>
        <source>行尾</source>
        <translation>Fin línea</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Izq.</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Der.</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chino</translation>
    </message>
</context>
<context>
    <name>InsertSpaceNumDialog</name>
    <message>
        <source>插入空格数</source>
        <translation>Insertar espacios</translation>
    </message>
    <message>
        <source>空格个数:</source>
        <translation>Número de espacios:</translation>
    </message>
</context>
<context>
    <name>LogInfo</name>
    <message>
        <source>当前状态</source>
        <translation>Estado actual</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>清空当前状态</source>
        <translation>Borrar estado actual</translation>
    </message>
    <message>
        <source>历史状态</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>导出日志到U盘</source>
        <translation>Exportar registro a USB</translation>
    </message>
    <message>
        <source>打开历史文件</source>
        <translation>Abrir historial</translation>
    </message>
    <message>
        <source>删除历史文件</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>请先打开历史状态文件!</source>
        <translation>¡Abra primero el archivo de historial de estado!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>是否确认将当前日志全部清除?</source>
        <translation>¿Borrar todo el registro actual?</translation>
    </message>
    <message>
        <source>目前历史文件数量为0个</source>
        <translation>No hay archivos de historial</translation>
    </message>
    <message>
        <source>选择历史记录文件</source>
        <translation>Seleccionar archivo de historial</translation>
    </message>
    <message>
        <source>是否确认将所有日志文件导出到U盘?</source>
        <translation>¿Exportar todos los registros a la memoria USB?</translation>
    </message>
    <message>
        <source>U盘未插入或无法识别,请重新插拔设备!</source>
        <translation>Memoria USB no insertada o no reconocida. ¡Retírela y vuelva a insertarla!</translation>
    </message>
    <message>
        <source>成功导出到U盘</source>
        <translation>Exportado a la memoria USB</translation>
    </message>
    <message>
        <source>导出到U盘失败!</source>
        <translation>¡Error al exportar a la memoria USB!</translation>
    </message>
    <message>
        <source>是否确认将历史日志文件全部清除?</source>
        <translation>¿Borrar todos los archivos de historial?</translation>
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
        <translation>Editar</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Código de barras</translation>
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
        <translation>Obtener datos</translation>
    </message>
    <message>
        <source>交替打印文件名</source>
        <translation>Archivo alterno</translation>
    </message>
    <message>
        <source>最大:[40行x 2048列] </source>
        <translation>Máx.:[40 filas x 2048 col.] </translation>
    </message>
    <message>
        <source>同步器速度</source>
        <translation>Veloc. encoder</translation>
    </message>
    <message>
        <source>当前时间</source>
        <translation>Hora actual</translation>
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
        <translation>Chorro</translation>
    </message>
    <message>
        <source>喷头盖开</source>
        <translation>Sin tapa</translation>
    </message>
    <message>
        <source>墨水缸满</source>
        <translation>Tinta llena</translation>
    </message>
    <message>
        <source>墨水液位</source>
        <translation>Nivel tinta</translation>
    </message>
    <message>
        <source>溶剂液位</source>
        <translation>Disolvente</translation>
    </message>
    <message>
        <source>回收故障</source>
        <translation>Canaleta</translation>
    </message>
    <message>
        <source>粘度故障</source>
        <translation>Fallo visc.</translation>
    </message>
    <message>
        <source>相位故障</source>
        <translation>Fallo fase</translation>
    </message>
    <message>
        <source>高压故障</source>
        <translation>Fallo AT</translation>
    </message>
    <message>
        <source>故障恢复</source>
        <translation>Reset fallo</translation>
    </message>
    <message>
        <source>立即重新计米</source>
        <translation>Reiniciar metraje</translation>
    </message>
    <message>
        <source>产品计数</source>
        <translation>Contador prod.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>产品总计数</source>
        <translation>Contador total</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>2014-08-23</source>
        <translation>2014-08-23</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>隔膜位置</source>
        <translation>Pos. diafragma</translation>
    </message>
    <message>
        <source>粘度</source>
        <translation>Viscosidad</translation>
    </message>
    <message>
        <source>高压包</source>
        <translation>Módulo AT</translation>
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
        <translation>Pausar impr.
Parar AT</translation>
    </message>
    <message>
        <source>background-image:url(:/icon/pauseprint2.png)</source>
        <translation>background-image:url(:/icon/pauseprint2.png)</translation>
    </message>
    <message>
        <source>喷嘴逆清洗</source>
        <translation>Contralavado</translation>
    </message>
    <message>
        <source>紧急停机</source>
        <translation>Parada emergencia</translation>
    </message>
    <message>
        <source>background-color: rgb(0, 255, 0);</source>
        <translation>background-color: rgb(0, 255, 0);</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>[ %1行 x %2列 ]</source>
        <translation>[ %1 filas x %2 col. ]</translation>
    </message>
    <message>
        <source>条形码信息编辑</source>
        <translation>Editar mensaje código de barras</translation>
    </message>
    <message>
        <source>二维码信息编辑</source>
        <translation>Editar mensaje código QR</translation>
    </message>
    <message>
        <source>是否初始化产品计数?</source>
        <translation>¿Reiniciar el contador de productos?</translation>
    </message>
    <message>
        <source>是否清除总产品计数?</source>
        <translation>¿Borrar el contador total de productos?</translation>
    </message>
    <message>
        <source>是否立即重新计米?</source>
        <translation>¿Reiniciar la medición ahora?</translation>
    </message>
    <message>
        <source>最多支持的列数目为:%1请减小信息长度.</source>
        <translation>Máx. columnas admitidas: %1. Acorte el mensaje.</translation>
    </message>
    <message>
        <source>机箱:</source>
        <translation>Armario:</translation>
    </message>
    <message>
        <source>继续打印
保持高压</source>
        <translation>Seguir impr.
Mantener AT</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>当前总列数 %1 ,支持的总列数为 %2,请减少打印串的长度</source>
        <translation>Columnas totales actuales %1, máximo admitido %2. Acorte el texto a imprimir</translation>
    </message>
    <message>
        <source>打印耗时 %1ms ,触发间隔 :%2ms ,触发间隔至少应当大于打印耗时3ms</source>
        <translation>Tiempo de impresión %1ms, intervalo de disparo: %2ms. El intervalo debe superar el tiempo de impresión en al menos 3ms</translation>
    </message>
    <message>
        <source>喷头盖未关,请先关喷头盖!</source>
        <translation>Tapa del cabezal abierta, ¡ciérrela primero!</translation>
    </message>
    <message>
        <source>墨线未开，请先开墨线开关!</source>
        <translation>Chorro apagado, ¡encienda primero el chorro!</translation>
    </message>
    <message>
        <source>正在加高压...</source>
        <translation>Subiendo AT...</translation>
    </message>
    <message>
        <source>开始打印1</source>
        <translation>Iniciar impresión 1</translation>
    </message>
    <message>
        <source>打印参数无法装入，未开始打印</source>
        <translation>No se pudieron cargar los parámetros de impresión, impresión no iniciada</translation>
    </message>
    <message>
        <source>打印参数无法装入FPGA，无法开始打印!<byte value="xd"/>
请检查打印设置(同步器、打印长度)后再试.</source>
        <translation>No se pudieron cargar los parámetros en la FPGA, ¡no se puede imprimir!<byte value="xd"/>
Revise los ajustes de impresión (encoder, longitud) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>开始打印</source>
        <translation>Iniciar impr.</translation>
    </message>
    <message>
        <source>暂停打印</source>
        <translation>Pausar impr.</translation>
    </message>
    <message>
        <source>继续打印</source>
        <translation>Seguir impr.</translation>
    </message>
    <message>
        <source>停止打印</source>
        <translation>Parar impr.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>随机码文本将展出到U盘，请插入U盘</source>
        <translation>Los códigos aleatorios se exportarán a USB, inserte una memoria USB</translation>
    </message>
    <message>
        <source>正在导出随机码文件到U盘......</source>
        <translation>Exportando archivo de códigos aleatorios a la USB......</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>打开文件:</source>
        <translation>Abrir archivo:</translation>
    </message>
    <message>
        <source>回收槽之前发生阻塞或回收槽时间设置错误，是否强制将当前位置设为到顶位置?</source>
        <translation>La canaleta se bloqueó antes o su tiempo está mal ajustado. ¿Forzar la posición actual como posición superior?</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>正在关闭回收槽...</source>
        <translation>Cerrando canaleta...</translation>
    </message>
    <message>
        <source>停止关闭</source>
        <translation>Parar cierre</translation>
    </message>
    <message>
        <source>警告!回收槽开关时间未设置!</source>
        <translation>¡Aviso! ¡Tiempo de apertura/cierre de canaleta sin ajustar!</translation>
    </message>
    <message>
        <source>正在打开回收槽...</source>
        <translation>Abriendo canaleta...</translation>
    </message>
    <message>
        <source>停止打开</source>
        <translation>Parar apertura</translation>
    </message>
    <message>
        <source>正在排气 ...............</source>
        <translation>Purgando aire ...............</translation>
    </message>
    <message>
        <source>警告:‘-’和空格的宽度不一样</source>
        <translation>Aviso: &apos;-&apos; y el espacio tienen distinto ancho</translation>
    </message>
    <message>
        <source>回收槽开关检测完成!</source>
        <translation>¡Comprobación de apertura/cierre de canaleta completada!</translation>
    </message>
    <message>
        <source>远程二维码生成失败</source>
        <translation>Error al generar el código QR remoto</translation>
    </message>
    <message>
        <source>获取DM码内容为空!</source>
        <translation>¡El contenido DM recibido está vacío!</translation>
    </message>
    <message>
        <source>点阵图模式不能使用远程内容</source>
        <translation>No se puede usar contenido remoto en modo matriz de puntos</translation>
    </message>
    <message>
        <source>获取DM码内容:</source>
        <translation>Contenido DM recibido:</translation>
    </message>
    <message>
        <source>receiveContent</source>
        <translation>receiveContent</translation>
    </message>
    <message>
        <source>DM码生成失败</source>
        <translation>Error al generar el código DM</translation>
    </message>
    <message>
        <source>获取DM码内容跟上次相同</source>
        <translation>Contenido DM igual que el anterior</translation>
    </message>
    <message>
        <source>场景文件名不以@开头,不能使用远程内容</source>
        <translation>El nombre del archivo de escena no empieza por @, no se puede usar contenido remoto</translation>
    </message>
    <message>
        <source>变量数大于8个，某些变量将不起作用!!!</source>
        <translation>Más de 8 variables, ¡algunas no funcionarán!!!</translation>
    </message>
    <message>
        <source>请减少信息中的变量(或计数器)数量.</source>
        <translation>Reduzca el número de variables (o contadores) del mensaje.</translation>
    </message>
    <message>
        <source>回收槽未关，是否关闭回收槽后关机!</source>
        <translation>Canaleta no cerrada. ¿Cerrarla y luego apagar?</translation>
    </message>
    <message>
        <source>是否确认关机?</source>
        <translation>¿Apagar?</translation>
    </message>
    <message>
        <source>准备关机......</source>
        <translation>Preparando apagado......</translation>
    </message>
    <message>
        <source>正在准备关机,请等待%1秒...............</source>
        <translation>Preparando apagado, espere %1 s...............</translation>
    </message>
    <message>
        <source>正在喷印...............</source>
        <translation>Imprimiendo...............</translation>
    </message>
    <message>
        <source>暂停喷印...............</source>
        <translation>Impresión en pausa...............</translation>
    </message>
    <message>
        <source>回收槽未到底!!!!!!</source>
        <translation>¡¡¡Canaleta no abajo del todo!!!</translation>
    </message>
    <message>
        <source>高压故障，暂停打印.</source>
        <translation>Fallo de AT, impresión en pausa.</translation>
    </message>
    <message>
        <source>高压故障：两高压偏转板间的电压检测异常</source>
        <translation>Fallo de AT: tensión anormal entre las dos placas deflectoras</translation>
    </message>
    <message>
        <source>1.高压偏转板和高压底座潮湿、脏污，请清洗并吹干高压板和高压底座;</source>
        <translation>1. Placas deflectoras o base de AT húmedas o sucias: limpie y seque con aire las placas y la base;</translation>
    </message>
    <message>
        <source>2.机器更换主板或者高压包，请进入“系统设置”点击“重置高压”，字高设置为90时，重置高压报警值应在480—550之间;</source>
        <translation>2. Se cambió la placa base o el módulo de AT: entre en &quot;Ajustes del sistema&quot; y pulse &quot;Reset AT&quot;; con altura de carácter 90 el valor de alarma debe estar entre 480 y 550;</translation>
    </message>
    <message>
        <source>3.高压线路漏电，请更换高压线路;</source>
        <translation>3. Fuga en el cable de AT: sustituya el cable de AT;</translation>
    </message>
    <message>
        <source>4.高压底座漏电，请更换高压底座。</source>
        <translation>4. Fuga en la base de AT: sustituya la base de AT.</translation>
    </message>
    <message>
        <source>墨水缸满报警</source>
        <translation>Alarma depósito de tinta lleno</translation>
    </message>
    <message>
        <source>墨水过多：墨水溢出</source>
        <translation>Exceso de tinta: desbordamiento</translation>
    </message>
    <message>
        <source>1. 请停止添加墨水;</source>
        <translation>1. Deje de añadir tinta;</translation>
    </message>
    <message>
        <source>2. 请排出多余墨水。</source>
        <translation>2. Vacíe el exceso de tinta.</translation>
    </message>
    <message>
        <source>墨水液位报警</source>
        <translation>Alarma nivel de tinta</translation>
    </message>
    <message>
        <source>墨水液位：墨水即将耗尽</source>
        <translation>Nivel de tinta: tinta casi agotada</translation>
    </message>
    <message>
        <source>1. 墨水耗尽，3小时后将自动关机，请及时添加墨水。</source>
        <translation>1. Tinta agotada: la impresora se apagará sola en 3 horas, añada tinta cuanto antes.</translation>
    </message>
    <message>
        <source>回收故障，关闭回收槽，关墨线</source>
        <translation>Fallo de canaleta: canaleta cerrada, chorro apagado</translation>
    </message>
    <message>
        <source>回收故障：未检测到有墨水回收</source>
        <translation>Fallo de canaleta: no retorna tinta por la canaleta</translation>
    </message>
    <message>
        <source>1. 墨水未射入回收管，请修正墨线方向;</source>
        <translation>1. El chorro no entra en el tubo de canaleta: corrija la dirección del chorro;</translation>
    </message>
    <message>
        <source>2. 墨水粘度太低，请更换新墨水;</source>
        <translation>2. Viscosidad de la tinta demasiado baja: cambie a tinta nueva;</translation>
    </message>
    <message>
        <source>3. 回收管堵塞，请清通或者更换回收管;</source>
        <translation>3. Tubo de canaleta obstruido: desatásquelo o sustitúyalo;</translation>
    </message>
    <message>
        <source>4. 回收泵故障，请清洗或者更换回收泵;</source>
        <translation>4. Fallo de la bomba de canaleta: límpiela o sustitúyala;</translation>
    </message>
    <message>
        <source>5. 确认各参数及设备无异常后请进入“打印设置”取消“回收故障处理”的勾选，退回主窗口界面点击“故障恢复”按钮.</source>
        <translation>5. Cuando todo esté correcto, entre en &quot;Ajustes impr.&quot;, desmarque &quot;Gestión fallo canaleta&quot;, vuelva a la pantalla principal y pulse &quot;Reset fallo&quot;.</translation>
    </message>
    <message>
        <source>溶剂液位报警</source>
        <translation>Alarma nivel de disolvente</translation>
    </message>
    <message>
        <source>溶剂液位：溶剂即将耗尽</source>
        <translation>Nivel de disolvente: disolvente casi agotado</translation>
    </message>
    <message>
        <source>1. 溶剂耗尽，3小时后将自动关机，请及时添加溶剂。</source>
        <translation>1. Disolvente agotado: la impresora se apagará sola en 3 horas, añada disolvente cuanto antes.</translation>
    </message>
    <message>
        <source>粘度故障:墨水粘度无法自动调整</source>
        <translation>Fallo de viscosidad: no se puede ajustar la viscosidad automáticamente</translation>
    </message>
    <message>
        <source>1. 混合阀失灵，请冲洗或者更换混合阀;</source>
        <translation>1. Válvula de mezcla defectuosa: lávela o sustitúyala;</translation>
    </message>
    <message>
        <source>2. 墨水罐内的墨水异常，请更换新墨水;</source>
        <translation>2. Tinta del depósito anormal: cambie a tinta nueva;</translation>
    </message>
    <message>
        <source>粘度计异常:</source>
        <translation>Viscosímetro anormal:</translation>
    </message>
    <message>
        <source>1. 泵前过滤网堵塞，请更换泵前滤网;</source>
        <translation>1. Filtro de entrada de la bomba obstruido: sustitúyalo;</translation>
    </message>
    <message>
        <source>2. 粘度泵异常，请清洗或更换粘度泵;</source>
        <translation>2. Bomba de viscosidad anormal: límpiela o sustitúyala;</translation>
    </message>
    <message>
        <source>3. 粘度传感器异常，请检查传感器线路或者更换传感器.</source>
        <translation>3. Sensor de viscosidad anormal: revise el cableado o sustituya el sensor.</translation>
    </message>
    <message>
        <source>粘度故障报警</source>
        <translation>Alarma fallo de viscosidad</translation>
    </message>
    <message>
        <source>相位故障报警</source>
        <translation>Alarma fallo de fase</translation>
    </message>
    <message>
        <source>相位故障：相位信号检测异常</source>
        <translation>Fallo de fase: señal de fase anormal</translation>
    </message>
    <message>
        <source>1. 墨水分裂不正常，请调整墨水分裂;</source>
        <translation>1. Ruptura anormal: ajuste el punto de ruptura;</translation>
    </message>
    <message>
        <source>2. 充电槽或者相检头脏污，请清洗充电槽和相检头;</source>
        <translation>2. Electrodo de carga o sensor de fase sucio: límpielos;</translation>
    </message>
    <message>
        <source>3. 放大板功能性异常，请更换放大板;</source>
        <translation>3. Placa amplificadora defectuosa: sustitúyala;</translation>
    </message>
    <message>
        <source>4. 相检头和墨线的距离过远，请检测喷头活动机构，调整相检头和墨线间的距离;</source>
        <translation>4. Sensor de fase demasiado lejos del chorro: revise el mecanismo del cabezal y ajuste la distancia entre sensor y chorro;</translation>
    </message>
    <message>
        <source>5. 地线未接或者外界干扰，请连接地线或者隔离外界干扰;</source>
        <translation>5. Tierra no conectada o interferencias externas: conecte la tierra o aísle las interferencias;</translation>
    </message>
    <message>
        <source>6. 墨水质量异常，请更换新墨水。</source>
        <translation>6. Calidad de tinta anormal: cambie a tinta nueva.</translation>
    </message>
    <message>
        <source>喷头盖开, 喷印无法正常进行!!!</source>
        <translation>¡¡¡Tapa del cabezal abierta, no se puede imprimir!!!</translation>
    </message>
    <message>
        <source>高压故障，暂停打印</source>
        <translation>Fallo de AT, impresión en pausa</translation>
    </message>
    <message>
        <source>高压故障，关回收槽</source>
        <translation>Fallo de AT, canaleta cerrada</translation>
    </message>
    <message>
        <source>高压故障，关回收槽和墨线</source>
        <translation>Fallo de AT, canaleta cerrada y chorro apagado</translation>
    </message>
    <message>
        <source>回收异常,墨线可能偏离.(%1)</source>
        <translation>Retorno anormal, el chorro puede estar desviado.(%1)</translation>
    </message>
    <message>
        <source>回收故障.</source>
        <translation>Fallo de canaleta.</translation>
    </message>
    <message>
        <source>%1.%2[%3.%4]米/分</source>
        <translation>%1.%2[%3.%4]m/min</translation>
    </message>
    <message>
        <source>齿轮泵转速</source>
        <translation>Veloc. bomba engr.</translation>
    </message>
    <message>
        <source>交替打印</source>
        <translation>Impr. alterna</translation>
    </message>
    <message>
        <source>电眼交替</source>
        <translation>Altern. fotoc.</translation>
    </message>
    <message>
        <source>列延时:%1点</source>
        <translation>Retardo col.:%1 ptos</translation>
    </message>
    <message>
        <source>相位故障:飞行时间错误!</source>
        <translation>Fallo de fase: ¡error de tiempo de vuelo!</translation>
    </message>
    <message>
        <source>相位故障:相位检测错误!</source>
        <translation>Fallo de fase: ¡error de detección de fase!</translation>
    </message>
    <message>
        <source>相位故障，准备关机</source>
        <translation>Fallo de fase, preparando apagado</translation>
    </message>
    <message>
        <source>相位故障，屏蔽DAC输出</source>
        <translation>Fallo de fase, salida DAC bloqueada</translation>
    </message>
    <message>
        <source>相位故障，屏蔽充电</source>
        <translation>Fallo de fase, carga bloqueada</translation>
    </message>
    <message>
        <source>相位故障，暂停打印</source>
        <translation>Fallo de fase, impresión en pausa</translation>
    </message>
</context>
<context>
    <name>MyFileDialog</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>手动设定</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>IP设置错误!</source>
        <translation>¡Error en el ajuste de IP!</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Aplicado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>Authenticating</source>
        <translation>Autenticando</translation>
    </message>
    <message>
        <source>Associating</source>
        <translation>Asociando</translation>
    </message>
    <message>
        <source>Associated</source>
        <translation>Asociado</translation>
    </message>
    <message>
        <source>4-Way Handshake</source>
        <translation>Negociación de 4 vías</translation>
    </message>
    <message>
        <source>Group Handshake</source>
        <translation>Negociación de grupo</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Could not get status from wpa_supplicant</source>
        <translation>No se pudo obtener el estado de wpa_supplicant</translation>
    </message>
    <message>
        <source>Select any network</source>
        <translation>Cualquier red</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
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
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA Pre-Shared Key Error</source>
        <translation>Error de clave precompartida WPA</translation>
    </message>
    <message>
        <source>WPA-PSK requires a passphrase of 8 to 63 characters
or 64 hex digit PSK</source>
        <translation>WPA-PSK requiere una contraseña de 8 a 63 caracteres
o una PSK de 64 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>wpa_gui</source>
        <translation>wpa_gui</translation>
    </message>
    <message>
        <source>Key and password may not hold quotation marks or control characters.</source>
        <translation>La clave y la contraseña no pueden contener comillas ni caracteres de control.</translation>
    </message>
    <message>
        <source>Choose a network of 1 to 32 bytes from the scan.</source>
        <translation>Elija de la búsqueda una red de 1 a 32 bytes.</translation>
    </message>
    <message>
        <source>Failed to add network to wpa_supplicant
configuration.</source>
        <translation>No se pudo añadir la red a la
configuración de wpa_supplicant.</translation>
    </message>
    <message>
        <source>Failed to enable network in wpa_supplicant
configuration.</source>
        <translation>No se pudo activar la red en la
configuración de wpa_supplicant.</translation>
    </message>
    <message>
        <source>Choose a configured network to remove.</source>
        <translation>Elija la red configurada que desea quitar.</translation>
    </message>
    <message>
        <source>This will permanently remove the network
from the configuration. Do you really want
to remove this network?</source>
        <translation>La red se quitará de la configuración
de forma permanente. ¿Desea realmente
quitar esta red?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Failed to remove network from wpa_supplicant
configuration.</source>
        <translation>No se pudo quitar la red de la
configuración de wpa_supplicant.</translation>
    </message>
    <message>
        <source>是否去获取数据!</source>
        <translation>¿Obtener datos?</translation>
    </message>
    <message>
        <source>获取数据中...</source>
        <translation>Obteniendo datos...</translation>
    </message>
    <message>
        <source>上报数据中...</source>
        <translation>Enviando datos...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>有线LAN</source>
        <translation>LAN cableada</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Máscara:</translation>
    </message>
    <message>
        <source>GW:</source>
        <translation>Puerta:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>设备码:</source>
        <translation>Cód. equipo:</translation>
    </message>
    <message>
        <source>服务IP:</source>
        <translation>IP servidor:</translation>
    </message>
    <message>
        <source>服务端口:</source>
        <translation>Puerto serv.:</translation>
    </message>
    <message>
        <source>应用配置</source>
        <translation>Aplicar config.</translation>
    </message>
    <message>
        <source>获取数据</source>
        <translation>Obtener datos</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>去掉数字码</source>
        <translation>Sin cód. numérico</translation>
    </message>
    <message>
        <source>去掉QR码</source>
        <translation>Sin código QR</translation>
    </message>
    <message>
        <source>主获取数据按钮</source>
        <translation>Botón obtener datos</translation>
    </message>
    <message>
        <source>WiFi:</source>
        <translation>WiFi:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Network:</source>
        <translation>Red:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>ScanSSID</source>
        <translation>Buscar SSID</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>auth:</source>
        <translation>Autent.:</translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Cifrado:</translation>
    </message>
    <message>
        <source>PSK:</source>
        <translation>PSK:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>AddNetwork</source>
        <translation>Añadir red</translation>
    </message>
    <message>
        <source>Plaintext (open / no authentication)</source>
        <translation>Texto plano (abierta / sin autenticación)</translation>
    </message>
    <message>
        <source>Static WEP (no authentication)</source>
        <translation>WEP estática (sin autenticación)</translation>
    </message>
    <message>
        <source>Static WEP (Shared Key authentication)</source>
        <translation>WEP estática (clave compartida)</translation>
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
        <translation>WPA-Empresarial (EAP)</translation>
    </message>
    <message>
        <source>WPA2-Personal (PSK)</source>
        <translation>WPA2-Personal (PSK)</translation>
    </message>
    <message>
        <source>WPA2-Enterprise (EAP)</source>
        <translation>WPA2-Empresarial (EAP)</translation>
    </message>
    <message>
        <source>未上报的已用码已达%1条，上报完成前不能获取新数据</source>
        <translation>Hay %1 informes de códigos usados sin enviar: no se obtienen datos nuevos hasta enviarlos</translation>
    </message>
</context>
<context>
    <name>OtherInfo</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Aplicado</translation>
    </message>
    <message>
        <source>点</source>
        <translation>px</translation>
    </message>
    <message>
        <source>解锁相位</source>
        <translation>Desbloq. fase</translation>
    </message>
    <message>
        <source>锁定相位</source>
        <translation>Bloquear fase</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>频闪灯周期:</source>
        <translation>Periodo estrob.:</translation>
    </message>
    <message>
        <source>相位偏移:</source>
        <translation>Desfase:</translation>
    </message>
    <message>
        <source>相位位置：</source>
        <translation>Pos. fase:</translation>
    </message>
    <message>
        <source>相位检测电压:</source>
        <translation>Tens. fase:</translation>
    </message>
    <message>
        <source>相检:</source>
        <translation>Ctrl. fase:</translation>
    </message>
    <message>
        <source>飞行时间：</source>
        <translation>TOF:</translation>
    </message>
    <message>
        <source>检测墨点数量:</source>
        <translation>Gotas comprob.:</translation>
    </message>
    <message>
        <source>检测延时:</source>
        <translation>Retardo detec.:</translation>
    </message>
    <message>
        <source>充电占空比100％</source>
        <translation>Ciclo carga 100%</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>PicEdit</name>
    <message>
        <source>插入模式</source>
        <translation>Modo insertar</translation>
    </message>
    <message>
        <source>修改模式</source>
        <translation>Modo editar</translation>
    </message>
    <message>
        <source>编辑现有的多字体文件<byte value="xd"/>
请使用修改模式!!!</source>
        <translation>Para editar un archivo multifuente existente<byte value="xd"/>
¡use el modo editar!!!</translation>
    </message>
    <message>
        <source>放大倍数:%1</source>
        <translation>Zoom: %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>点阵信息不能插入这种变量！</source>
        <translation>¡Esta variable no se puede insertar en un mensaje de matriz de puntos!</translation>
    </message>
    <message>
        <source>本条信息的变量超过规定数量！</source>
        <translation>¡Este mensaje supera el número de variables permitido!</translation>
    </message>
    <message>
        <source>图片已经改变，是否保存?</source>
        <translation>La imagen ha cambiado. ¿Guardarla?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>文件名:)</source>
        <translation>Archivo:)</translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>字库保存失败: %1</source>
        <translation>Error al guardar la fuente: %1</translation>
    </message>
    <message>
        <source>返回信息编辑</source>
        <translation>Volver a editar mensaje</translation>
    </message>
    <message>
        <source>文件保存为...</source>
        <translation>Guardar archivo como...</translation>
    </message>
    <message>
        <source>文件另存为...</source>
        <translation>Guardar archivo como...</translation>
    </message>
    <message>
        <source>是否立即喷印当前的文件?</source>
        <translation>¿Imprimir ahora el archivo actual?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>字库保存</source>
        <translation>Guardar fuente</translation>
    </message>
    <message>
        <source>请选择字体,打开键盘并输入要编辑的字符</source>
        <translation>Elija una fuente, abra el teclado e introduzca el carácter a editar</translation>
    </message>
    <message>
        <source>字库编辑</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘,点击空白处关闭</source>
        <translation>Toque la cuadrícula para abrir el teclado, toque un área vacía para cerrarlo</translation>
    </message>
    <message>
        <source>按回车键(Enter)可增加新行. 选择字体，光栅会自动调整</source>
        <translation>Pulse Intro para añadir una línea. La cuadrícula se ajusta a la fuente elegida</translation>
    </message>
    <message>
        <source>选择［字体］可改变光标大小.</source>
        <translation>Elija [Fuente] para cambiar el tamaño del cursor.</translation>
    </message>
    <message>
        <source>选择［绘图］方式，可以绘制任意图形</source>
        <translation>Elija [Dibujo] para dibujar cualquier forma</translation>
    </message>
    <message>
        <source>光标不匹配时，不能输入或删除.</source>
        <translation>Con el cursor no coincidente no se puede escribir ni borrar.</translation>
    </message>
    <message>
        <source>点击空白处可关闭键盘.</source>
        <translation>Toque un área vacía para cerrar el teclado.</translation>
    </message>
    <message>
        <source>通过［字库编辑］功能，用户可以自定义新字符</source>
        <translation>Con [Editor de fuentes] puede crear sus propios caracteres</translation>
    </message>
    <message>
        <source>选择［文本模式］可切换到主界面编辑方式.</source>
        <translation>Elija [Modo texto] para editar en la pantalla principal.</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘,点击空白处关闭键盘</source>
        <translation>Toque la cuadrícula para abrir el teclado, toque un área vacía para cerrarlo</translation>
    </message>
    <message>
        <source>使用［字库编辑］功能，用户可自己修改字形</source>
        <translation>Con [Editor de fuentes] puede modificar la forma de los caracteres</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>开启软键盘</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>保存/打印</source>
        <translation>Guardar/Impr.</translation>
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
        <translation>5 puntos</translation>
    </message>
    <message>
        <source>7点阵</source>
        <translation>7 puntos</translation>
    </message>
    <message>
        <source>9点阵</source>
        <translation>9 puntos</translation>
    </message>
    <message>
        <source>12点阵宋体</source>
        <translation>12 ptos Song</translation>
    </message>
    <message>
        <source>16点阵宋体</source>
        <translation>16 ptos Song</translation>
    </message>
    <message>
        <source>16点阵黑体</source>
        <translation>16 ptos Hei</translation>
    </message>
    <message>
        <source>24点阵宋体</source>
        <translation>24 ptos Song</translation>
    </message>
    <message>
        <source>24点阵黑体</source>
        <translation>24 ptos Hei</translation>
    </message>
    <message>
        <source>列高</source>
        <translation>Alto col.</translation>
    </message>
    <message>
        <source>无加粗</source>
        <translation>Sin negrita</translation>
    </message>
    <message>
        <source>加粗1倍</source>
        <translation>Negrita x1</translation>
    </message>
    <message>
        <source>加粗2倍</source>
        <translation>Negrita x2</translation>
    </message>
    <message>
        <source>光栅［X:Y］</source>
        <translation>Cuadrícula [X:Y]</translation>
    </message>
    <message>
        <source>放大比例</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source> 插入模式</source>
        <translation> Modo insertar</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>CURR[X,Y]</source>
        <translation>CURR[X,Y]</translation>
    </message>
    <message>
        <source>新建信息</source>
        <translation>Nuevo msj.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>字符间距</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>插入/修改</source>
        <translation>Ins./Editar</translation>
    </message>
    <message>
        <source>删除字符</source>
        <translation>Borrar car.</translation>
    </message>
    <message>
        <source>插入图片</source>
        <translation>Ins. imagen</translation>
    </message>
    <message>
        <source>保存为</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Negr.</translation>
    </message>
    <message>
        <source>显示控制符</source>
        <translation>Ver car. control</translation>
    </message>
    <message>
        <source>行首</source>
        <translation>Inicio línea</translation>
    </message>
    <message>
        <source>行尾</source>
        <translation>Fin línea</translation>
    </message>
    <message>
        <source>字符光标</source>
        <translation>Cursor car.</translation>
    </message>
    <message>
        <source>像素光标</source>
        <translation>Cursor píxel</translation>
    </message>
    <message>
        <source>编辑现有的多字体</source>
        <translation>Editar multifuente</translation>
    </message>
    <message>
        <source>点击光栅可打开键盘，点击空白处关闭 </source>
        <translation>Toque la cuadrícula para abrir el teclado, toque un área vacía para cerrarlo </translation>
    </message>
</context>
<context>
    <name>PicWidget</name>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>最大支持宽度:%1 高度:%2  当前请求:%3 x %4</source>
        <translation>Máx. ancho: %1 alto: %2  Solicitado: %3 x %4</translation>
    </message>
    <message>
        <source>编辑字符:%1</source>
        <translation>Editar car.: %1</translation>
    </message>
    <message>
        <source>[%1行,%2列]</source>
        <translation>[%1 filas,%2 col.]</translation>
    </message>
    <message>
        <source>光标[%1,%2]</source>
        <translation>Cursor[%1,%2]</translation>
    </message>
    <message>
        <source>请新创建图片</source>
        <translation>Cree una imagen nueva</translation>
    </message>
    <message>
        <source>文件:%1 无法打开</source>
        <translation>Archivo: %1 no se puede abrir</translation>
    </message>
    <message>
        <source>请新创建建图片</source>
        <translation>Cree una imagen nueva</translation>
    </message>
    <message>
        <source>请输入要编辑的字符</source>
        <translation>Introduzca el carácter a editar</translation>
    </message>
    <message>
        <source>信息中的变量数超过了最大值（8）！请减小变量数.</source>
        <translation>¡Demasiadas variables en el mensaje (máx. 8)! Quite algunas.</translation>
    </message>
</context>
<context>
    <name>PrintNet</name>
    <message>
        <source>远程主机拒绝连接</source>
        <translation>El servidor remoto rechazó la conexión</translation>
    </message>
    <message>
        <source>远程主机关闭连接</source>
        <translation>El servidor remoto cerró la conexión</translation>
    </message>
    <message>
        <source>远程主机未找到</source>
        <translation>Servidor remoto no encontrado</translation>
    </message>
    <message>
        <source>连接到远程主机超时</source>
        <translation>Tiempo de conexión al servidor remoto agotado</translation>
    </message>
    <message>
        <source>远程主机拒绝访问</source>
        <translation>El servidor remoto denegó el acceso</translation>
    </message>
    <message>
        <source>内容未找到</source>
        <translation>Contenido no encontrado</translation>
    </message>
    <message>
        <source>通信失败</source>
        <translation>Fallo de comunicación</translation>
    </message>
    <message>
        <source>JSON获取成功!</source>
        <translation>¡JSON recibido!</translation>
    </message>
</context>
<context>
    <name>PrintSetting</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>喷印间隔太小,无法正常打印!!!</source>
        <translation>Intervalo de impresión demasiado pequeño, ¡no se puede imprimir bien!!!</translation>
    </message>
    <message>
        <source>字体宽度为0!!!</source>
        <translation>¡¡¡Ancho de fuente 0!!!</translation>
    </message>
    <message>
        <source>原字体宽度(%1mm)已不适用于新设置的喷印间隔，已自动调整到最大允许值(%2mm)!</source>
        <translation>El ancho de fuente anterior (%1mm) ya no sirve para el nuevo intervalo de impresión; ajustado automáticamente al máximo permitido (%2mm)!</translation>
    </message>
    <message>
        <source>字体宽度太小,打印字体将会被严重压缩!
建议最小字体宽度为:%1
建议最小喷印间隔为:%2</source>
        <translation>Ancho de fuente demasiado pequeño, ¡la impresión quedará muy comprimida!
Ancho mínimo recomendado: %1
Intervalo mínimo recomendado: %2</translation>
    </message>
    <message>
        <source>分段计米</source>
        <translation>Metraje por tramos</translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>密码错误次数过多，请30秒后再试</source>
        <translation>Demasiados intentos fallidos, inténtelo de nuevo en 30 segundos</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source> 不存在</source>
        <translation> no existe</translation>
    </message>
    <message>
        <source>米标显示</source>
        <translation>Marca de metro</translation>
    </message>
    <message>
        <source>跳米设置</source>
        <translation>Salto de metros</translation>
    </message>
    <message>
        <source>取消授权</source>
        <translation>Revocar autoriz.</translation>
    </message>
    <message>
        <source>打印电压缩放</source>
        <translation>Escala tensión impr.</translation>
    </message>
    <message>
        <source>计数器3设置</source>
        <translation>Ajustes contador 3</translation>
    </message>
    <message>
        <source>计数器1设置</source>
        <translation>Ajustes contador 1</translation>
    </message>
    <message>
        <source>计数器2设置</source>
        <translation>Ajustes contador 2</translation>
    </message>
    <message>
        <source>计数器设置</source>
        <translation>Ajustes contadores</translation>
    </message>
    <message>
        <source>超高速</source>
        <translation>Muy alta</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Aplicado</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>是否确认使用推荐设置?</source>
        <translation>¿Usar los ajustes recomendados?</translation>
    </message>
    <message>
        <source>字体宽度不能为0</source>
        <translation>El ancho de fuente no puede ser 0</translation>
    </message>
    <message>
        <source>解锁脉冲计数</source>
        <translation>Desbloq. cont. pulsos</translation>
    </message>
    <message>
        <source>锁定脉冲计数</source>
        <translation>Bloquear cont. pulsos</translation>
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
        <translation>Se está imprimiendo el grupo %1, no se puede borrar</translation>
    </message>
    <message>
        <source>是否确认删除第%1组设置?</source>
        <translation>¿Borrar el grupo de ajustes %1?</translation>
    </message>
    <message>
        <source>是否确认删除全部设置?</source>
        <translation>¿Borrar todos los ajustes?</translation>
    </message>
    <message>
        <source>是否确认清零计数器1的循环值已经打印次数?</source>
        <translation>¿Poner a cero las impresiones del ciclo del contador 1?</translation>
    </message>
    <message>
        <source>是否确认清零计数器2的循环值已经打印次数?</source>
        <translation>¿Poner a cero las impresiones del ciclo del contador 2?</translation>
    </message>
    <message>
        <source>打印模式:</source>
        <translation>Modo impr.:</translation>
    </message>
    <message>
        <source>字体宽度:</source>
        <translation>Ancho fuente:</translation>
    </message>
    <message>
        <source>字体加粗:</source>
        <translation>Negrita:</translation>
    </message>
    <message>
        <source>首行电压(%): </source>
        <translation>Tens. 1ª línea (%): </translation>
    </message>
    <message>
        <source>行末电压(%): </source>
        <translation>Tens. fin línea (%): </translation>
    </message>
    <message>
        <source>字高设置(%): </source>
        <translation>Altura car. (%): </translation>
    </message>
    <message>
        <source>回收故障处理</source>
        <translation>Gestión fallo canaleta</translation>
    </message>
    <message>
        <source>超速暂停打印</source>
        <translation>Pausa por sobreveloc.</translation>
    </message>
    <message>
        <source>故障停止走米</source>
        <translation>Parar metraje en fallo</translation>
    </message>
    <message>
        <source>信息上下颠倒</source>
        <translation>Invertir vertical</translation>
    </message>
    <message>
        <source>相位故障关机</source>
        <translation>Apagar en fallo fase</translation>
    </message>
    <message>
        <source>相位故障不打印</source>
        <translation>No impr. en fallo fase</translation>
    </message>
    <message>
        <source>电眼误触禁止</source>
        <translation>Antirrebote fotoc.</translation>
    </message>
    <message>
        <source>信息左右颠倒</source>
        <translation>Invertir horizontal</translation>
    </message>
    <message>
        <source>不打印走米</source>
        <translation>Medir sin imprimir</translation>
    </message>
    <message>
        <source>省点</source>
        <translation>Ahorro puntos</translation>
    </message>
    <message>
        <source>调整电压</source>
        <translation>Ajustar tensión</translation>
    </message>
    <message>
        <source>自然数计米</source>
        <translation>Metraje entero</translation>
    </message>
    <message>
        <source>高压故障关回收槽</source>
        <translation>Fallo AT: cerrar canaleta</translation>
    </message>
    <message>
        <source>字形优化</source>
        <translation>Optim. glifos</translation>
    </message>
    <message>
        <source>常用设置</source>
        <translation>General</translation>
    </message>
    <message>
        <source>懒惰模式</source>
        <translation>Modo perezoso</translation>
    </message>
    <message>
        <source>贪婪模式</source>
        <translation>Modo voraz</translation>
    </message>
    <message>
        <source>均衡模式</source>
        <translation>Modo equilibrado</translation>
    </message>
    <message>
        <source>慢速1</source>
        <translation>Lento 1</translation>
    </message>
    <message>
        <source>慢速2</source>
        <translation>Lento 2</translation>
    </message>
    <message>
        <source>慢速3</source>
        <translation>Lento 3</translation>
    </message>
    <message>
        <source>慢速4</source>
        <translation>Lento 4</translation>
    </message>
    <message>
        <source>慢速5</source>
        <translation>Lento 5</translation>
    </message>
    <message>
        <source>慢速6</source>
        <translation>Lento 6</translation>
    </message>
    <message>
        <source>慢速7</source>
        <translation>Lento 7</translation>
    </message>
    <message>
        <source>慢速8</source>
        <translation>Lento 8</translation>
    </message>
    <message>
        <source>慢速9</source>
        <translation>Lento 9</translation>
    </message>
    <message>
        <source>点距调整电压位置:</source>
        <translation>Pos. tensión paso punto:</translation>
    </message>
    <message>
        <source>点距调整值(默认为0):</source>
        <translation>Ajuste paso punto (def. 0):</translation>
    </message>
    <message>
        <source>去除冗点模式(默认懒惰):</source>
        <translation>Modo ptos redund. (def. perezoso):</translation>
    </message>
    <message>
        <source>行末调整点数(默认为0):</source>
        <translation>Ptos ajuste fin línea (def. 0):</translation>
    </message>
    <message>
        <source>行末调整点模式:</source>
        <translation>Modo ajuste fin línea:</translation>
    </message>
    <message>
        <source>行末点微调(‰): </source>
        <translation>Ajuste fino fin línea (‰): </translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>电线电缆</source>
        <translation>Cable e hilo</translation>
    </message>
    <message>
        <source>制药/食品/电子</source>
        <translation>Farma/Alim./Electrón.</translation>
    </message>
    <message>
        <source>建筑管材</source>
        <translation>Tubería construcción</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>新放大板</source>
        <translation>Placa amp. nueva</translation>
    </message>
    <message>
        <source>高速模式</source>
        <translation>Modo alta veloc.</translation>
    </message>
    <message>
        <source>快</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>每条信息只打印一次</source>
        <translation>Imprimir cada mensaje una vez</translation>
    </message>
    <message>
        <source>检测回收槽</source>
        <translation>Comprobar canaleta</translation>
    </message>
    <message>
        <source>使用推荐设置</source>
        <translation>Usar recomendados</translation>
    </message>
    <message>
        <source>不检测喷头盖</source>
        <translation>Sin control tapa</translation>
    </message>
    <message>
        <source>非字宽</source>
        <translation>Sin ancho car.</translation>
    </message>
    <message>
        <source>使用齿轮泵</source>
        <translation>Usar bomba engr.</translation>
    </message>
    <message>
        <source>使用回收泵</source>
        <translation>Usar bomba canaleta</translation>
    </message>
    <message>
        <source>复位发送打印数据</source>
        <translation>Enviar datos en reset</translation>
    </message>
    <message>
        <source>齿轮泵转速预警值</source>
        <translation>Límite veloc. bomba engr.</translation>
    </message>
    <message>
        <source>高压阈值：</source>
        <translation>Umbral AT:</translation>
    </message>
    <message>
        <source>导出随机码文本</source>
        <translation>Exportar cód. aleat.</translation>
    </message>
    <message>
        <source>交替扫描隔点(默认为1):</source>
        <translation>Salto ptos barrido alt. (def. 1):</translation>
    </message>
    <message>
        <source>扫描颠倒</source>
        <translation>Barrido invertido</translation>
    </message>
    <message>
        <source>冗点比例(默认为0%):</source>
        <translation>Proporción ptos redund. (def. 0%):</translation>
    </message>
    <message>
        <source>打印时绿灯常亮</source>
        <translation>Luz verde fija al imprimir</translation>
    </message>
    <message>
        <source>起始值: </source>
        <translation>Valor inicial: </translation>
    </message>
    <message>
        <source>结束值: </source>
        <translation>Valor final: </translation>
    </message>
    <message>
        <source>重复数: </source>
        <translation>Repetir: </translation>
    </message>
    <message>
        <source>增量值: </source>
        <translation>Incremento: </translation>
    </message>
    <message>
        <source>当前值: </source>
        <translation>Valor actual: </translation>
    </message>
    <message>
        <source>重设值</source>
        <translation>Valor reset</translation>
    </message>
    <message>
        <source>清零</source>
        <translation>Poner a 0</translation>
    </message>
    <message>
        <source>小数点位数</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>可变长度</source>
        <translation>Long. variable</translation>
    </message>
    <message>
        <source>跳米数: </source>
        <translation>Metros a saltar: </translation>
    </message>
    <message>
        <source>跳米打印</source>
        <translation>Impr. salto metros</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>Contador 1</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>Contador 2</translation>
    </message>
    <message>
        <source>计数器3</source>
        <translation>Contador 3</translation>
    </message>
    <message>
        <source>复位到起始值</source>
        <translation>Volver a valor inicial</translation>
    </message>
    <message>
        <source>生产日期:</source>
        <translation>Fecha fab.:</translation>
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
        <translation>Guardar cuenta al apagar</translation>
    </message>
    <message>
        <source>有效期(天):</source>
        <translation>Caducidad (días):</translation>
    </message>
    <message>
        <source>循环产品计数</source>
        <translation>Contador cíclico</translation>
    </message>
    <message>
        <source>分段计米1</source>
        <translation>Tramo metraje 1</translation>
    </message>
    <message>
        <source>分段计米2</source>
        <translation>Tramo metraje 2</translation>
    </message>
    <message>
        <source>添 加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>插 入</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>全部删除</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>删 除</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>清零循环</source>
        <translation>Cero ciclo</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>起始位置: </source>
        <translation>Pos. inicial: </translation>
    </message>
    <message>
        <source>交替间隔: </source>
        <translation>Interv. altern.: </translation>
    </message>
    <message>
        <source>重复次数: </source>
        <translation>Repeticiones: </translation>
    </message>
    <message>
        <source>无交替</source>
        <translation>Sin alternancia</translation>
    </message>
    <message>
        <source>普通交替</source>
        <translation>Altern. normal</translation>
    </message>
    <message>
        <source>电眼触发交替</source>
        <translation>Altern. fotocélula</translation>
    </message>
    <message>
        <source>首尾交替</source>
        <translation>Altern. inicio/fin</translation>
    </message>
    <message>
        <source> 距离尾部(mm):</source>
        <translation> Dist. al final (mm):</translation>
    </message>
    <message>
        <source>隐藏打印值</source>
        <translation>Valor impr. oculto</translation>
    </message>
    <message>
        <source>打印条件倍数值:</source>
        <translation>Múltiplo condición:</translation>
    </message>
    <message>
        <source>隐藏值米标:</source>
        <translation>Marca metro oculta:</translation>
    </message>
    <message>
        <source>使用隐藏功能时必须使用计数器1 </source>
        <translation>El modo oculto requiere el contador 1 </translation>
    </message>
    <message>
        <source>交替打印设置</source>
        <translation>Impresión alterna</translation>
    </message>
    <message>
        <source>更换信息文件时执行的动作:</source>
        <translation>Acción al cambiar mensaje:</translation>
    </message>
    <message>
        <source>产品计数器自动清0</source>
        <translation>Contador productos a 0</translation>
    </message>
    <message>
        <source>总产品计数器自动清0</source>
        <translation>Contador total a 0</translation>
    </message>
    <message>
        <source>外接显示屏:</source>
        <translation>Pantalla externa:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>小屏</source>
        <translation>Pequeña</translation>
    </message>
    <message>
        <source>大屏</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>显示屏显示:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>总产品计数值</source>
        <translation>Contador total productos</translation>
    </message>
    <message>
        <source>整体缩放(%) :</source>
        <translation>Escala global (%) :</translation>
    </message>
    <message>
        <source>墨线时间:</source>
        <translation>Tiempo chorro:</translation>
    </message>
    <message>
        <source>开机次数:</source>
        <translation>Nº arranques:</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>墨线时间</source>
        <translation>Tiempo chorro</translation>
    </message>
    <message>
        <source>builTime:%1</source>
        <translation>Compilación: %1</translation>
    </message>
    <message>
        <source>fpgaVersionNum: %1</source>
        <translation>N.º de versión FPGA: %1</translation>
    </message>
    <message>
        <source>FPGAType: %1</source>
        <translation>Tipo de FPGA: %1</translation>
    </message>
    <message>
        <source>FPGAChip: %1</source>
        <translation>Chip FPGA: %1</translation>
    </message>
    <message>
        <source>FPGAVersion: %1</source>
        <translation>Versión FPGA: %1</translation>
    </message>
    <message>
        <source>提示：交替参数不正确</source>
        <translation>Aviso: valores de alternancia incorrectos</translation>
    </message>
    <message>
        <source>要求：起始位置&lt;交替间隔</source>
        <translation>Requisito: posición inicial &lt; intervalo de alternancia</translation>
    </message>
    <message>
        <source>要求：（重复次数+起始位置）&lt;交替间隔</source>
        <translation>Requisito: (repeticiones + posición inicial) &lt; intervalo de alternancia</translation>
    </message>
    <message>
        <source>随机码文件为空，不需要导出</source>
        <translation>El archivo de códigos aleatorios está vacío: nada que exportar</translation>
    </message>
    <message>
        <source>随机码文本将展出到U盘，请插入U盘</source>
        <translation>Los códigos aleatorios se exportarán a USB, inserte una memoria USB</translation>
    </message>
    <message>
        <source>正在导出随机码文件到U盘......</source>
        <translation>Exportando archivo de códigos aleatorios a la USB......</translation>
    </message>
    <message>
        <source>是否立即重新计米?</source>
        <translation>¿Reiniciar la medición ahora?</translation>
    </message>
    <message>
        <source>提示：可变长度参数不正确</source>
        <translation>Aviso: valores de longitud variable incorrectos</translation>
    </message>
    <message>
        <source>要求：调整长度小于喷印间隔</source>
        <translation>Requisito: ajuste de longitud menor que el intervalo de impresión</translation>
    </message>
</context>
<context>
    <name>PulseNumFix</name>
    <message>
        <source>根据速度</source>
        <translation>Por velocidad</translation>
    </message>
    <message>
        <source>根据喷印</source>
        <translation>Por impresión</translation>
    </message>
    <message>
        <source>根据脉冲数</source>
        <translation>Por pulsos</translation>
    </message>
    <message>
        <source>根据同步器参数</source>
        <translation>Por encoder</translation>
    </message>
    <message>
        <source>实际皮带速度(毫米/秒):</source>
        <translation>Veloc. real cinta (mm/s):</translation>
    </message>
    <message>
        <source>实际喷印间隔长度(毫米):</source>
        <translation>Intervalo real impr. (mm):</translation>
    </message>
    <message>
        <source>长度(毫米):</source>
        <translation>Longitud (mm):</translation>
    </message>
    <message>
        <source>同步脉冲数</source>
        <translation>Pulsos sincr.</translation>
    </message>
    <message>
        <source>同步器直径(毫米):</source>
        <translation>Diám. encoder (mm):</translation>
    </message>
    <message>
        <source>脉冲数/转:</source>
        <translation>Pulsos/vuelta:</translation>
    </message>
    <message>
        <source>脉冲数修正</source>
        <translation>Corrección pulsos</translation>
    </message>
    <message>
        <source>速度不应该为0</source>
        <translation>La velocidad no debe ser 0</translation>
    </message>
    <message>
        <source>实际同步长度不应该为0</source>
        <translation>La longitud real de sincronismo no debe ser 0</translation>
    </message>
    <message>
        <source>长度不应该为0</source>
        <translation>La longitud no debe ser 0</translation>
    </message>
    <message>
        <source>直径不应该为0</source>
        <translation>El diámetro no debe ser 0</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>脉冲数/毫米必须大于0</source>
        <translation>Pulsos/mm debe ser mayor que 0</translation>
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
        <translation>Tipo de código</translation>
    </message>
    <message>
        <source>条形码高度</source>
        <translation>Altura código</translation>
    </message>
    <message>
        <source>条码宽度</source>
        <translation>Ancho barra</translation>
    </message>
    <message>
        <source>1点</source>
        <translation>1 pto</translation>
    </message>
    <message>
        <source>2点</source>
        <translation>2 ptos</translation>
    </message>
    <message>
        <source>3点</source>
        <translation>3 ptos</translation>
    </message>
    <message>
        <source>4点</source>
        <translation>4 ptos</translation>
    </message>
    <message>
        <source>5点</source>
        <translation>5 ptos</translation>
    </message>
    <message>
        <source>6点</source>
        <translation>6 ptos</translation>
    </message>
    <message>
        <source>文本1</source>
        <translation>Texto 1</translation>
    </message>
    <message>
        <source>计数器1</source>
        <translation>Contador 1</translation>
    </message>
    <message>
        <source>文本2</source>
        <translation>Texto 2</translation>
    </message>
    <message>
        <source>计数器2</source>
        <translation>Contador 2</translation>
    </message>
    <message>
        <source>文本3</source>
        <translation>Texto 3</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>增加数字行</source>
        <translation>Añadir línea dígitos</translation>
    </message>
    <message>
        <source>墨水类型</source>
        <translation>Tipo de tinta</translation>
    </message>
    <message>
        <source>黑墨</source>
        <translation>Tinta oscura</translation>
    </message>
    <message>
        <source>白墨</source>
        <translation>Tinta blanca</translation>
    </message>
    <message>
        <source>显示缩放</source>
        <translation>Zoom pantalla</translation>
    </message>
    <message>
        <source>插入文档</source>
        <translation>Insertar documento</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>FileName</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Previa</translation>
    </message>
    <message>
        <source>条码保存</source>
        <translation>Guardar código</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>条形码内容无法用所选条码类型编码:</source>
        <translation>El contenido no se puede codificar con el tipo de código de barras elegido:</translation>
    </message>
    <message>
        <source>文件未保存</source>
        <translation>Archivo no guardado</translation>
    </message>
    <message>
        <source>%1点</source>
        <translation>%1 ptos</translation>
    </message>
    <message>
        <source>标签宽度:%1,标签高度:%2,文本宽度:%3</source>
        <translation>Ancho etiqueta:%1, alto etiqueta:%2, ancho texto:%3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>起始值</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>结束值</source>
        <translation>Valor final</translation>
    </message>
    <message>
        <source>循环值</source>
        <translation>Valor ciclo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>RandomCodeLog</name>
    <message>
        <source>未检测到U盘，随机码文件未导出!</source>
        <translation>No se detecta memoria USB, ¡archivo de códigos aleatorios no exportado!</translation>
    </message>
    <message>
        <source>随机码文件导出U盘失败!</source>
        <translation>¡Error al exportar el archivo de códigos aleatorios a la USB!</translation>
    </message>
    <message>
        <source>随机码文件导出完成.</source>
        <translation>Archivo de códigos aleatorios exportado.</translation>
    </message>
</context>
<context>
    <name>RemoteExchange</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>是否接收新的信息!</source>
        <translation>¿Aceptar el mensaje nuevo?</translation>
    </message>
</context>
<context>
    <name>SaveFileLog</name>
    <message>
        <source>保存失败：%1</source>
        <translation>Error al guardar: %1</translation>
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
        <translation>Previa</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>新增图元</source>
        <translation>Añadir elemento</translation>
    </message>
    <message>
        <source>编辑图元</source>
        <translation>Editar elemento</translation>
    </message>
    <message>
        <source>删除图元</source>
        <translation>Borrar elemento</translation>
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
        <translation>Aviso</translation>
    </message>
    <message>
        <source>文档已经改变，是否保存?</source>
        <translation>El documento ha cambiado. ¿Guardarlo?</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>Descartar</translation>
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
        <translation>No se puede cargar el archivo de traducción al chino</translation>
    </message>
</context>
<context>
    <name>SysPara</name>
    <message>
        <source>参数文件%1的参数超出范围,已恢复默认: %2</source>
        <translation>Parámetros del archivo %1 fuera de rango, valores por defecto restaurados: %2</translation>
    </message>
    <message>
        <source>There is no Volte Para File.</source>
        <translation>No hay archivo de parámetros de tensión.</translation>
    </message>
    <message>
        <source>注意，电压文件大小不对！</source>
        <translation>¡Atención: tamaño incorrecto del archivo de tensiones!</translation>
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
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>请先确认已经关闭回收槽，确认进入自动模式?</source>
        <translation>Asegúrese de que la canaleta está cerrada. ¿Pasar a modo automático?</translation>
    </message>
    <message>
        <source>是否确认进入手动模式?</source>
        <translation>¿Pasar a modo manual?</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>请先移开喷头盖!</source>
        <translation>¡Retire primero la tapa del cabezal!</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Arrancar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>压缩机</source>
        <translation>Compresor</translation>
    </message>
    <message>
        <source>是否确认启动自动清洗?</source>
        <translation>¿Iniciar la limpieza automática?</translation>
    </message>
    <message>
        <source>是否确认墨水排除，加入清洗剂?</source>
        <translation>¿Vaciar la tinta y llenar con disolvente de limpieza?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>正在排气,是否停止?</source>
        <translation>Purgando aire. ¿Detener?</translation>
    </message>
    <message>
        <source>恢复出厂设置成功，请重新关机上电</source>
        <translation>Ajustes de fábrica restaurados, apague y vuelva a encender</translation>
    </message>
    <message>
        <source>校准触摸屏</source>
        <translation>Calibrar pantalla táctil</translation>
    </message>
    <message>
        <source>是否确认开始校准程序？请小心进行校准！</source>
        <translation>¿Iniciar la calibración de la pantalla táctil? ¡Calibre con cuidado!</translation>
    </message>
    <message>
        <source>切换电阻屏</source>
        <translation>Pantalla resistiva</translation>
    </message>
    <message>
        <source>切换电容屏</source>
        <translation>Pantalla capacitiva</translation>
    </message>
    <message>
        <source>是否确认切换屏幕!</source>
        <translation>¿Cambiar el tipo de pantalla?</translation>
    </message>
    <message>
        <source>切换失败</source>
        <translation>Cambio fallido</translation>
    </message>
    <message>
        <source>切换成功</source>
        <translation>Cambio correcto</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>更新失败！</source>
        <translation>¡Actualización fallida!</translation>
    </message>
    <message>
        <source>是否确认导出配置到U盘?</source>
        <translation>¿Exportar la configuración a la memoria USB?</translation>
    </message>
    <message>
        <source>成功导出配置到U盘</source>
        <translation>Configuración exportada a la memoria USB</translation>
    </message>
    <message>
        <source>检测不到U盘</source>
        <translation>No se detecta memoria USB</translation>
    </message>
    <message>
        <source>导出失败!</source>
        <translation>¡Error al exportar!</translation>
    </message>
    <message>
        <source>是否确认从U盘导入配置?</source>
        <translation>¿Importar la configuración de la memoria USB?</translation>
    </message>
    <message>
        <source>从U盘成功导入配置，重启后生效!</source>
        <translation>Configuración importada de la USB, ¡efectiva tras reiniciar!</translation>
    </message>
    <message>
        <source>配置文件/udisk/sysPara.bin不存在!</source>
        <translation>¡No existe el archivo de configuración /udisk/sysPara.bin!</translation>
    </message>
    <message>
        <source>配置文件大小不对,导入失败!</source>
        <translation>Tamaño incorrecto del archivo de configuración, ¡importación fallida!</translation>
    </message>
    <message>
        <source>导入失败!</source>
        <translation>¡Error al importar!</translation>
    </message>
    <message>
        <source>是否确认更新字库?</source>
        <translation>¿Actualizar las fuentes?</translation>
    </message>
    <message>
        <source>更新字库成功,重启后生效!</source>
        <translation>Fuentes actualizadas, ¡efectivo tras reiniciar!</translation>
    </message>
    <message>
        <source>没找到对应字库，更新失败!</source>
        <translation>No se encuentran las fuentes correspondientes, ¡actualización fallida!</translation>
    </message>
    <message>
        <source>是否确认导出字库到U盘?</source>
        <translation>¿Exportar las fuentes a la memoria USB?</translation>
    </message>
    <message>
        <source>字库导出完成!</source>
        <translation>¡Fuentes exportadas!</translation>
    </message>
    <message>
        <source>U盘不可识别!</source>
        <translation>¡Memoria USB no reconocida!</translation>
    </message>
    <message>
        <source>密码不正确！</source>
        <translation>¡Contraseña incorrecta!</translation>
    </message>
    <message>
        <source>是否确认更新系统?</source>
        <translation>¿Actualizar el sistema?</translation>
    </message>
    <message>
        <source>系统更新成功,重启后生效!</source>
        <translation>Sistema actualizado, ¡efectivo tras reiniciar!</translation>
    </message>
    <message>
        <source>文件不存在!</source>
        <translation>¡El archivo no existe!</translation>
    </message>
    <message>
        <source>是否确认更新软件?</source>
        <translation>¿Actualizar el software?</translation>
    </message>
    <message>
        <source>软件更新成功,重启后生效!</source>
        <translation>Software actualizado, ¡efectivo tras reiniciar!</translation>
    </message>
    <message>
        <source>找不到更新软件！</source>
        <translation>¡No se encuentra el software de actualización!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>手动控制泵阀</source>
        <translation>Control manual
bombas/válvulas</translation>
    </message>
    <message>
        <source>齿轮泵开 </source>
        <translation>Bomba engr. on </translation>
    </message>
    <message>
        <source>齿轮泵关</source>
        <translation>Bomba engr. off</translation>
    </message>
    <message>
        <source>回收槽开</source>
        <translation>Abrir canaleta</translation>
    </message>
    <message>
        <source>回收槽关</source>
        <translation>Cerrar canaleta</translation>
    </message>
    <message>
        <source>泄压阀</source>
        <translation>Válv. alivio</translation>
    </message>
    <message>
        <source>粘度泵</source>
        <translation>Bomba visc.</translation>
    </message>
    <message>
        <source>混合阀</source>
        <translation>Válv. mezcla</translation>
    </message>
    <message>
        <source>主墨泵</source>
        <translation>Bomba tinta</translation>
    </message>
    <message>
        <source>墨水阀</source>
        <translation>Válv. tinta</translation>
    </message>
    <message>
        <source>循环阀</source>
        <translation>Válv. circ.</translation>
    </message>
    <message>
        <source>回收泵</source>
        <translation>Bomba canaleta</translation>
    </message>
    <message>
        <source>更新软件</source>
        <translation>Actualizar SW</translation>
    </message>
    <message>
        <source>更新字库</source>
        <translation>Actualizar fuentes</translation>
    </message>
    <message>
        <source>导出字库</source>
        <translation>Exportar fuentes</translation>
    </message>
    <message>
        <source>屏幕校正</source>
        <translation>Calibrar pantalla</translation>
    </message>
    <message>
        <source>时间设置</source>
        <translation>Ajustar hora</translation>
    </message>
    <message>
        <source>排气</source>
        <translation>Purgar</translation>
    </message>
    <message>
        <source>导出配置到U盘</source>
        <translation>Exportar config. a USB</translation>
    </message>
    <message>
        <source>从U盘导入配置</source>
        <translation>Importar config. de USB</translation>
    </message>
    <message>
        <source>出厂设置</source>
        <translation>Ajustes fábrica</translation>
    </message>
    <message>
        <source>自动清洗</source>
        <translation>Limpieza auto</translation>
    </message>
    <message>
        <source>切换屏幕</source>
        <translation>Cambiar pantalla</translation>
    </message>
    <message>
        <source>系统升级</source>
        <translation>Actualizar sistema</translation>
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
        <translation>La frecuencia real no puede ser %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Aplicado</translation>
    </message>
    <message>
        <source>是否更新高压包电流数据?</source>
        <translation>¿Actualizar los datos de corriente del módulo de AT?</translation>
    </message>
    <message>
        <source>喷头盖未关,请先关喷头盖!</source>
        <translation>Tapa del cabezal abierta, ¡ciérrela primero!</translation>
    </message>
    <message>
        <source>墨线开关未开,请先打开墨线开关!</source>
        <translation>Chorro apagado, ¡encienda primero el chorro!</translation>
    </message>
    <message>
        <source>回收槽未全部打开!</source>
        <translation>¡Canaleta no abierta del todo!</translation>
    </message>
    <message>
        <source>自动搜索耗时较长，期间请不要进行其他操作，是否确认自动搜索最佳晶振电压?</source>
        <translation>La búsqueda automática tarda bastante; no opere la impresora mientras tanto. ¿Buscar la tensión de modulación óptima?</translation>
    </message>
    <message>
        <source>自动搜索耗时较长，是否确认自动搜索当前频率2K范围内最佳晶振频率?</source>
        <translation>La búsqueda automática tarda bastante. ¿Buscar la frecuencia de modulación óptima en un rango de 2K de la actual?</translation>
    </message>
    <message>
        <source>搜索的起始频率%1 HZ超出范围?</source>
        <translation>¿Frecuencia inicial de búsqueda %1 HZ fuera de rango?</translation>
    </message>
    <message>
        <source>高压设置完成</source>
        <translation>Ajuste de AT completado</translation>
    </message>
    <message>
        <source>High voltage %1   ---  value %2</source>
        <translation>Alta tensión %1   ---  valor %2</translation>
    </message>
    <message>
        <source>Oscillator voltage %1   --- 最长高电平时钟 %2</source>
        <translation>Oscillator voltage %1   --- reloj nivel alto más largo %2</translation>
    </message>
    <message>
        <source>最佳晶振电压完成</source>
        <translation>Tensión de modulación óptima encontrada</translation>
    </message>
    <message>
        <source>Oscillator Freq %1   --- 最长高电平时钟 %2</source>
        <translation>Oscillator Freq %1   --- reloj nivel alto más largo %2</translation>
    </message>
    <message>
        <source>最佳晶振频率完成</source>
        <translation>Frecuencia de modulación óptima encontrada</translation>
    </message>
    <message>
        <source>停止清洗</source>
        <translation>Parar limpieza</translation>
    </message>
    <message>
        <source>开始清洗</source>
        <translation>Iniciar limpieza</translation>
    </message>
    <message>
        <source>自动清洗时间约为一分钟，然后自动停止</source>
        <translation>La limpieza automática dura aprox. un minuto y se detiene sola</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>正在喷嘴逆清洗......</source>
        <translation>Contralavado de boquilla en curso......</translation>
    </message>
    <message>
        <source>清洗完成</source>
        <translation>Limpieza completada</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>晶振电压(%):</source>
        <translation>Modulación (%):</translation>
    </message>
    <message>
        <source>压力:</source>
        <translation>Presión:</translation>
    </message>
    <message>
        <source>高压包容差:</source>
        <translation>Toler. AT:</translation>
    </message>
    <message>
        <source>粘度:</source>
        <translation>Viscosidad:</translation>
    </message>
    <message>
        <source>回收泵力度(%):</source>
        <translation>Bomba canaleta (%):</translation>
    </message>
    <message>
        <source>喷头温度:</source>
        <translation>Temp. cabezal:</translation>
    </message>
    <message>
        <source>粘度校正(%):</source>
        <translation>Corr. visc. (%):</translation>
    </message>
    <message>
        <source>晶振频率:</source>
        <translation>Frec. mod.:</translation>
    </message>
    <message>
        <source>粘度泵动作间隔(秒):</source>
        <translation>Interv. bomba visc. (s):</translation>
    </message>
    <message>
        <source>频率修正:</source>
        <translation>Corr. frec.:</translation>
    </message>
    <message>
        <source>回收槽开关时间:</source>
        <translation>Tiempo canaleta:</translation>
    </message>
    <message>
        <source>喷嘴直径:</source>
        <translation>Diám. boquilla:</translation>
    </message>
    <message>
        <source>隔膜位置:</source>
        <translation>Pos. diafragma:</translation>
    </message>
    <message>
        <source>电机电流:</source>
        <translation>Corriente motor:</translation>
    </message>
    <message>
        <source>隔膜位置偏移:</source>
        <translation>Desplaz. diafragma:</translation>
    </message>
    <message>
        <source>墨水温度:</source>
        <translation>Temp. tinta:</translation>
    </message>
    <message>
        <source> 信息编辑模式:</source>
        <translation> Modo edición:</translation>
    </message>
    <message>
        <source>脉冲计数器:</source>
        <translation>Contador pulsos:</translation>
    </message>
    <message>
        <source>风扇开启温度:</source>
        <translation>Temp. ventilador:</translation>
    </message>
    <message>
        <source>新晶振</source>
        <translation>Cristal nuevo</translation>
    </message>
    <message>
        <source>文本模式</source>
        <translation>Modo texto</translation>
    </message>
    <message>
        <source>点阵模式</source>
        <translation>Modo matriz</translation>
    </message>
    <message>
        <source>场景模式</source>
        <translation>Modo escena</translation>
    </message>
    <message>
        <source>重置高压</source>
        <translation>Reset AT</translation>
    </message>
    <message>
        <source>喷嘴逆清洗</source>
        <translation>Contralavado</translation>
    </message>
    <message>
        <source>界面语言设置</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>搜索最佳晶振频率</source>
        <translation>Buscar frec. mod. óptima</translation>
    </message>
    <message>
        <source>搜索最佳晶振电压</source>
        <translation>Buscar tens. mod. óptima</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>Aplicar</translation>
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
        <translation>Espacio</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Previa</translation>
    </message>
    <message>
        <source>插变量</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Copia</translation>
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
        <translation>Negr.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>文档已经改变，是否保存?</source>
        <translation>El documento ha cambiado. ¿Guardarlo?</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>信息文件太大,无法打开: %1</source>
        <translation>Archivo de mensaje demasiado grande para abrirlo: %1</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>是否确认将文件内容追加到打开的文件?</source>
        <translation>¿Añadir el contenido del archivo al archivo abierto?</translation>
    </message>
    <message>
        <source>文件名无效,请重新输入!</source>
        <translation>Nombre de archivo no válido, ¡introdúzcalo de nuevo!</translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>检测到有图片 %1 来自U盘，是否拷贝图片到本地?</source>
        <translation>Imagen %1 encontrada en la memoria USB. ¿Copiarla a la impresora?</translation>
    </message>
    <message>
        <source>图片 %1 拷贝失败!</source>
        <translation>¡Error al copiar la imagen %1!</translation>
    </message>
    <message>
        <source>以.txt保存将丢失所有格式，你是否愿意保存为.html格式?</source>
        <translation>Al guardar como .txt se pierde todo el formato. ¿Guardar como .html?</translation>
    </message>
    <message>
        <source>无法保存文件</source>
        <translation>No se puede guardar el archivo</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>二维码变量设置</source>
        <translation>Variable código QR</translation>
    </message>
    <message>
        <source>条形码变量设置</source>
        <translation>Variable código de barras</translation>
    </message>
</context>
<context>
    <name>TimeSettingDialog</name>
    <message>
        <source>设置时间</source>
        <translation>Ajustar hora</translation>
    </message>
    <message>
        <source>年：</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>月：</source>
        <translation>Mes:</translation>
    </message>
    <message>
        <source>日:</source>
        <translation>Día:</translation>
    </message>
    <message>
        <source>时：</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>分：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>秒:</source>
        <translation>Seg:</translation>
    </message>
</context>
<context>
    <name>TriggerCtrl</name>
    <message>
        <source>延时(毫米):</source>
        <translation>Retardo (mm):</translation>
    </message>
    <message>
        <source>延时(毫秒):</source>
        <translation>Retardo (ms):</translation>
    </message>
    <message>
        <source>触发延时(毫米)</source>
        <translation>Retardo disp. (mm)</translation>
    </message>
    <message>
        <source>重复间隔(毫米)</source>
        <translation>Interv. rep. (mm)</translation>
    </message>
    <message>
        <source>封锁间隔(毫米)</source>
        <translation>Interv. bloqueo (mm)</translation>
    </message>
    <message>
        <source>触发延时(毫秒)</source>
        <translation>Retardo disp. (ms)</translation>
    </message>
    <message>
        <source>重复间隔(毫秒)</source>
        <translation>Interv. rep. (ms)</translation>
    </message>
    <message>
        <source>封锁时间(毫秒)</source>
        <translation>Tiempo bloqueo (ms)</translation>
    </message>
    <message>
        <source>喷印比例(%)</source>
        <translation>Proporción impr. (%)</translation>
    </message>
    <message>
        <source>字符宽度</source>
        <translation>Ancho car.</translation>
    </message>
    <message>
        <source>提示：参数不正确</source>
        <translation>Aviso: parámetro incorrecto</translation>
    </message>
    <message>
        <source>脉冲数/毫米必须小于256</source>
        <translation>Pulsos/mm debe ser menor que 256</translation>
    </message>
    <message>
        <source>要求：触发长度小于喷印间隔</source>
        <translation>Requisito: longitud de disparo menor que el intervalo de impresión</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>应用成功</source>
        <translation>Aplicado</translation>
    </message>
    <message>
        <source>封锁间隔(毫秒)</source>
        <translation>Interv. bloqueo (ms)</translation>
    </message>
    <message>
        <source>触发模式</source>
        <translation>Modo disparo</translation>
    </message>
    <message>
        <source>同步器触发</source>
        <translation>Disparo encoder</translation>
    </message>
    <message>
        <source>光电电平触发</source>
        <translation>Nivel fotocélula</translation>
    </message>
    <message>
        <source>光电边沿触发</source>
        <translation>Flanco fotocélula</translation>
    </message>
    <message>
        <source>延时触发</source>
        <translation>Disparo retardado</translation>
    </message>
    <message>
        <source>脉冲数/毫米</source>
        <translation>Pulsos/mm</translation>
    </message>
    <message>
        <source>喷印间隔(毫米)</source>
        <translation>Intervalo impr. (mm)</translation>
    </message>
    <message>
        <source>脉冲数修正</source>
        <translation>Corrección pulsos</translation>
    </message>
    <message>
        <source>同步喷印模式</source>
        <translation>Modo impr. sincr.</translation>
    </message>
    <message>
        <source>字符宽度:</source>
        <translation>Ancho car.:</translation>
    </message>
    <message>
        <source>镜象交替类型</source>
        <translation>Tipo altern. espejo</translation>
    </message>
    <message>
        <source>电眼清零</source>
        <translation>Reset fotocélula</translation>
    </message>
    <message>
        <source>镜像交替间隔</source>
        <translation>Interv. altern. espejo</translation>
    </message>
    <message>
        <source>脉冲信号值:</source>
        <translation>Valor señal pulsos:</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>同步打印</source>
        <translation>Impr. sincron.</translation>
    </message>
    <message>
        <source>同步器清零</source>
        <translation>Reset encoder</translation>
    </message>
    <message>
        <source>间隔模式:</source>
        <translation>Modo intervalo:</translation>
    </message>
    <message>
        <source>产生脉冲所需计数:</source>
        <translation>Cuentas por pulso:</translation>
    </message>
    <message>
        <source>脉冲输出使能</source>
        <translation>Salida pulsos activa</translation>
    </message>
    <message>
        <source>应用当前配置</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>行末&lt;-&gt;行首</source>
        <translation>Fin línea&lt;-&gt;Inicio línea</translation>
    </message>
    <message>
        <source>行首&lt;-&gt;行首</source>
        <translation>Inicio línea&lt;-&gt;Inicio línea</translation>
    </message>
    <message>
        <source>按字符宽度</source>
        <translation>Por ancho car.</translation>
    </message>
    <message>
        <source>按喷印比例</source>
        <translation>Por proporción impr.</translation>
    </message>
    <message>
        <source>禁止电眼清零</source>
        <translation>Sin reset fotocélula</translation>
    </message>
    <message>
        <source>允许电眼复位</source>
        <translation>Permitir reset fotoc.</translation>
    </message>
    <message>
        <source>允许电眼立即复位</source>
        <translation>Reset fotoc. inmediato</translation>
    </message>
    <message>
        <source>同步器正反转打印</source>
        <translation>Encoder avance+retroceso</translation>
    </message>
    <message>
        <source>同步器只正转打印</source>
        <translation>Solo avance encoder</translation>
    </message>
    <message>
        <source>同步器只反转打印</source>
        <translation>Solo retroceso encoder</translation>
    </message>
    <message>
        <source>无镜像打印</source>
        <translation>Sin espejo</translation>
    </message>
    <message>
        <source>自动水平翻转 </source>
        <translation>Volteo horiz. auto </translation>
    </message>
    <message>
        <source>自动垂直翻转</source>
        <translation>Volteo vert. auto</translation>
    </message>
    <message>
        <source>中心对称旋转</source>
        <translation>Girar 180°</translation>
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
        <translation>Editar logo</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>保存为</source>
        <translation>Copia</translation>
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
        <translation>Ancho</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>图像扩张</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>图像裁剪</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>放大倍数:%1</source>
        <translation>Zoom: %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>图片已经改变，是否保存?</source>
        <translation>La imagen ha cambiado. ¿Guardarla?</translation>
    </message>
    <message>
        <source>放弃保存</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Importar archivo</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>图片保存为...</source>
        <translation>Guardar imagen como...</translation>
    </message>
    <message>
        <source>图片另存为...</source>
        <translation>Guardar imagen como...</translation>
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
        <translation>Tipo</translation>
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
        <translation>Impresión normal</translation>
    </message>
    <message>
        <source>反相打印</source>
        <translation>Impresión inversa</translation>
    </message>
    <message>
        <source>信息前缀</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>变量(初值)</source>
        <translation>Variable (inicial)</translation>
    </message>
    <message>
        <source>计数器(变量)</source>
        <translation>Contador (variable)</translation>
    </message>
    <message>
        <source>信息后缀</source>
        <translation>Sufijo</translation>
    </message>
    <message>
        <source>变量增量</source>
        <translation>Incremento var.</translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation>Actualizar auto</translation>
    </message>
    <message>
        <source>DM码尺寸:</source>
        <translation>Tamaño DM:</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Por defecto</translation>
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
        <translation>Insertar hora auto</translation>
    </message>
    <message>
        <source>插入文档</source>
        <translation>Insertar documento</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Previa</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>输入内容超出选择DM码尺寸大小，请选择更大的尺寸！</source>
        <translation>El contenido supera el tamaño de código DM elegido, ¡elija un tamaño mayor!</translation>
    </message>
    <message>
        <source>二维码内容无法编码，请减少内容！</source>
        <translation>El contenido del código QR no se puede codificar, ¡redúzcalo!</translation>
    </message>
</context>
<context>
    <name>zkWidget</name>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>请新创建建图片</source>
        <translation>Cree una imagen nueva</translation>
    </message>
</context>
</TS>
