<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>InkJetPrinter</name>
    <message>
        <source>运行状态</source>
        <translation>运行状态</translation>
    </message>
</context>
<context>
    <name>LogInfo</name>
    <message>
        <source>当前状态</source>
        <translation>当前状态</translation>
    </message>
</context>
</TS>
