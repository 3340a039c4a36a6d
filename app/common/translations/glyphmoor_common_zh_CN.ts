<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CustomCssDialog</name>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>磅</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>%1 - Information</source>
        <translation>%1 - 信息</translation>
    </message>
    <message>
        <source>%1 - Error</source>
        <translation>%1 - 错误</translation>
    </message>
    <message>
        <source>The Gray Chars can not hold control characters (tab, line break, escape)!</source>
        <translation>灰度字符中不能含有控制字符（制表符、换行符、转义符）！</translation>
    </message>
    <message>
        <source>Font Line Height:[Auto]</source>
        <translation>字体行高：[自动]</translation>
    </message>
    <message>
        <source>Font Line Height:[1px]</source>
        <translation>字体行高：[1px]</translation>
    </message>
    <message>
        <source>Font Line Height:[CSS - %1]</source>
        <translation>字体行高：[CSS - %1]</translation>
    </message>
    <message>
        <source>Font Line Height:[CSS - Custom...(%1)]</source>
        <translation>字体行高：[CSS - 自定义...(%1)]</translation>
    </message>
    <message>
        <source>Can not open the file %1 with its associated program!</source>
        <translation>无法用关联的程序打开文件 %1！</translation>
    </message>
</context>
<context>
    <name>frmImgConvCustomLineHeight</name>
    <message>
        <source>Custom Line Height Selection</source>
        <translation>自定义行高</translation>
    </message>
    <message>
        <source>Please select a custom line height below</source>
        <translation>请在下面选择自定义行高</translation>
    </message>
    <message>
        <source>Line-Height:</source>
        <translation>行高：</translation>
    </message>
</context>
<context>
    <name>frmImgConvCustomSize</name>
    <message>
        <source>Custom CSS Font Size Selection</source>
        <translation>自定义 CSS 字号</translation>
    </message>
    <message>
        <source>Please select a custom CSS font size below</source>
        <translation>请在下面选择自定义 CSS 字号</translation>
    </message>
    <message>
        <source>Font-Size:</source>
        <translation>字号：</translation>
    </message>
</context>
</TS>
