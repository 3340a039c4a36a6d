<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>frmMyArtLib</name>
    <message>
        <source>Art List:</source>
        <translation>字符画列表：</translation>
    </message>
    <message>
        <source>Art File Content:</source>
        <translation>字符画文件内容：</translation>
    </message>
    <message>
        <source>%1 Content:</source>
        <translation>%1 的内容：</translation>
    </message>
    <message>
        <source>My Favorite Content:</source>
        <translation>我的收藏内容：</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>My Favorite</source>
        <translation>我的收藏</translation>
    </message>
    <message>
        <source>The art file content has been modified!<byte value="xd"/>
Save it now?</source>
        <translation>字符画文件的内容已修改！<byte value="xd"/>
现在保存吗？</translation>
    </message>
    <message>
        <source>Can not read the art file!</source>
        <translation>无法读取字符画文件！</translation>
    </message>
    <message>
        <source>Please enter the art file name, such as MyArt:</source>
        <translation>请输入字符画文件名，例如 MyArt：</translation>
    </message>
    <message>
        <source>%1 - New Art File</source>
        <translation>%1 - 新建字符画文件</translation>
    </message>
    <message>
        <source>The art file name can not be only blanks!</source>
        <translation>字符画文件名不能只有空格！</translation>
    </message>
    <message>
        <source>The chars below can not be included in the art file name.<byte value="xd"/>
%1</source>
        <translation>字符画文件名中不能包含下列字符。<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The art file name is invalid!</source>
        <translation>字符画文件名无效！</translation>
    </message>
    <message>
        <source>The art file name has been existed! Please change your input.</source>
        <translation>该字符画文件名已存在！请换一个名称。</translation>
    </message>
    <message>
        <source>Can not create the art file!</source>
        <translation>无法创建字符画文件！</translation>
    </message>
    <message>
        <source>Are you sure to delete the art file %1 from My Art Library?</source>
        <translation>确定要从我的字符画库中删除字符画文件 %1 吗？</translation>
    </message>
    <message>
        <source>Can not delete the art file you selected!</source>
        <translation>无法删除所选的字符画文件！</translation>
    </message>
    <message>
        <source>The current art file name is: %1<byte value="xd"/>
Please enter the new name for this art file, e.g.: MyArtFile</source>
        <translation>当前字符画文件名为：%1<byte value="xd"/>
请输入此字符画文件的新名称，例如：MyArtFile</translation>
    </message>
    <message>
        <source>%1 - Rename the art file</source>
        <translation>%1 - 重命名字符画文件</translation>
    </message>
    <message>
        <source>Can not rename the art file!</source>
        <translation>无法重命名字符画文件！</translation>
    </message>
    <message>
        <source>Please input the font size(1-72):</source>
        <translation>请输入字号（1-72）：</translation>
    </message>
    <message>
        <source>Set font size</source>
        <translation>设置字号</translation>
    </message>
    <message>
        <source>My Art Library can not do that now!</source>
        <translation>我的字符画库现在无法执行此操作！</translation>
    </message>
    <message>
        <source>The font size must be a number from 1 to 72!</source>
        <translation>字号必须是 1 到 72 之间的数字！</translation>
    </message>
    <message>
        <source>Saving %1 failed: %2</source>
        <translation>保存 %1 失败：%2</translation>
    </message>
    <message>
        <source>the file has changed since it was shown</source>
        <translation>文件在显示之后已被修改</translation>
    </message>
</context>
</TS>
