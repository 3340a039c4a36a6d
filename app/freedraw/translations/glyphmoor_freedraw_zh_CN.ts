<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>frmFreeDraw</name>
    <message>
        <source>Free Draw</source>
        <translation>自由绘图</translation>
    </message>
    <message>
        <source>Current canvas size:%1x%2</source>
        <translation>当前画布大小：%1x%2</translation>
    </message>
    <message>
        <source>Canvas size:(1x1)-(%1x%2)</source>
        <translation>画布大小：(1x1)-(%1x%2)</translation>
    </message>
    <message>
        <source>Col: %1</source>
        <translation>列：%1</translation>
    </message>
    <message>
        <source>Row: %1</source>
        <translation>行：%1</translation>
    </message>
    <message>
        <source>Col: No</source>
        <translation>列：无</translation>
    </message>
    <message>
        <source>Row: No</source>
        <translation>行：无</translation>
    </message>
    <message>
        <source>Text Mode</source>
        <translation>文本模式</translation>
    </message>
    <message>
        <source>Canvas Mode</source>
        <translation>画布模式</translation>
    </message>
    <message>
        <source>You can use the Keyboard to change the Char Set when you are drawing the picture.</source>
        <translation>绘图时可以用键盘更换所画的字符。</translation>
    </message>
    <message>
        <source>Auto resize the canvas when you import the picture from files.</source>
        <translation>从文件导入图画时自动调整画布大小。</translation>
    </message>
    <message>
        <source>Create the canvas. This operation will clear the canvas.</source>
        <translation>创建画布。此操作将清除画布。</translation>
    </message>
    <message>
        <source>Please input the char.</source>
        <translation>请输入字符。</translation>
    </message>
    <message>
        <source>Are you sure to clear the canvas and text?</source>
        <translation>确定要清除画布和文本吗？</translation>
    </message>
    <message>
        <source>Can not Open the file!</source>
        <translation>无法打开文件！</translation>
    </message>
    <message>
        <source>Can not Save the file!</source>
        <translation>无法保存文件！</translation>
    </message>
    <message>
        <source>The file path is invalid!</source>
        <translation>文件路径无效！</translation>
    </message>
    <message>
        <source>The file %1is exsited, overide it?</source>
        <translation>文件 %1 已存在，要覆盖它吗？</translation>
    </message>
    <message>
        <source>Import the file error! The canvas will be repainted!</source>
        <translation>导入文件出错！将重新绘制画布！</translation>
    </message>
    <message>
        <source>Some errors occurred when turning to Canvas Mode!</source>
        <translation>切换到画布模式时出错！</translation>
    </message>
    <message>
        <source>The Add-In %1 has not been installed yet!</source>
        <translation>插件 %1 尚未安装！</translation>
    </message>
    <message>
        <source>Can not run the Add-In %1!</source>
        <translation>无法运行插件 %1！</translation>
    </message>
    <message>
        <source>Some errors occurred in Free Draw!</source>
        <translation>自由绘图出错！</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>导入...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Spacefold</source>
        <translation>Spacefold</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Tool Box</source>
        <translation>工具箱</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>铅笔</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>行：</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>列：</translation>
    </message>
    <message>
        <source>Char Set</source>
        <translation>字符</translation>
    </message>
    <message>
        <source>DBC Char</source>
        <translation>半角字符</translation>
    </message>
    <message>
        <source>SBC Char</source>
        <translation>全角字符</translation>
    </message>
    <message>
        <source>Canvas Size</source>
        <translation>画布大小</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Auto resize the canvas</source>
        <translation>自动调整画布大小</translation>
    </message>
    <message>
        <source>The drawing in Free Draw has not been saved!<byte value="xd"/>
Save it now?</source>
        <translation>自由绘图中的图画尚未保存！<byte value="xd"/>
现在保存吗？</translation>
    </message>
    <message>
        <source>%1 is drawn in %3: the font %2 cannot draw it.</source>
        <translation>%1 已用 %3 绘制：字体 %2 无法绘制它。</translation>
    </message>
    <message>
        <source>No installed font can draw these characters: %1</source>
        <translation>没有已安装的字体能绘制这些字符：%1</translation>
    </message>
</context>
</TS>
