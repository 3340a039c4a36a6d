<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>frmWordArt</name>
    <message>
        <source>Word</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Input words:</source>
        <translation>输入文字：</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Cycle effect string:</source>
        <translation>循环效果字符串：</translation>
    </message>
    <message>
        <source>Font Property</source>
        <translation>字体属性</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>字号：</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Char Configuration</source>
        <translation>字符设置</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>前景：</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Use Joint Mode</source>
        <translation>使用拼接模式</translation>
    </message>
    <message>
        <source>Joint Mode</source>
        <translation>拼接模式</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Display Area:</source>
        <translation>显示区：</translation>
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
        <source>Word Art</source>
        <translation>艺术字</translation>
    </message>
    <message>
        <source>Striking</source>
        <translation>醒目</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>跟随</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Up - Down</source>
        <translation>上 - 下</translation>
    </message>
    <message>
        <source>Left - Right</source>
        <translation>左 - 右</translation>
    </message>
    <message>
        <source>If the number of input words is large, it will be slow to make Word Art.</source>
        <translation>输入的文字较多时，生成艺术字会较慢。</translation>
    </message>
    <message>
        <source>Now you can only use DBC case words here.</source>
        <translation>此处只能使用半角字符。</translation>
    </message>
    <message>
        <source>Please set Font Size. If the fontsize is too large, it will be slow to make Word Art.</source>
        <translation>请设置字号。字号过大时，生成艺术字会较慢。</translation>
    </message>
    <message>
        <source>Display Area</source>
        <translation>显示区</translation>
    </message>
    <message>
        <source>Some error occurred when making Word Art!</source>
        <translation>生成艺术字时出错！</translation>
    </message>
    <message>
        <source>The cycle effect string can not be only blanks!</source>
        <translation>循环效果字符串不能只有空格！</translation>
    </message>
    <message>
        <source>Can not get the system font list!</source>
        <translation>无法获取系统字体列表！</translation>
    </message>
    <message>
        <source>Save Word Art to file</source>
        <translation>将艺术字保存到文件</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>文本文件</translation>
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
        <source>Save file error!</source>
        <translation>保存文件出错！</translation>
    </message>
    <message>
        <source>Are you sure to clear Display Area?</source>
        <translation>确定要清除显示区吗？</translation>
    </message>
    <message>
        <source>Some errors occurred when clearing the Display Area!</source>
        <translation>清除显示区时出错！</translation>
    </message>
    <message>
        <source>The Add-In %1 has not been installed yet!</source>
        <translation>插件 %1 尚未安装！</translation>
    </message>
    <message>
        <source>Load Add-In Error! Can not run the Add-In or can not find the Add-In.</source>
        <translation>加载插件出错！无法运行该插件或找不到该插件。</translation>
    </message>
    <message>
        <source>The Word Art in the Display Area has not been saved!<byte value="xd"/>
Save it now?</source>
        <translation>显示区中的艺术字尚未保存！<byte value="xd"/>
现在保存吗？</translation>
    </message>
    <message>
        <source>The font %1 cannot draw some of the words; they were drawn in %2.</source>
        <translation>字体 %1 无法绘制部分文字，已改用 %2 绘制。</translation>
    </message>
    <message>
        <source>No installed font can draw these characters: %1</source>
        <translation>没有已安装的字体能绘制这些字符：%1</translation>
    </message>
</context>
</TS>
