<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>InkJetPrinter</name>
    <message>
        <source>运行状态</source>
        <translation>Run status</translation>
    </message>
</context>
<context>
    <name>LogInfo</name>
    <message>
        <source>当前状态</source>
        <translation>Current state</translation>
    </message>
</context>
</TS>
