<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>frmImgEdit</name>
    <message>
        <source>Handling the image:%1%</source>
        <translation>正在处理图像：%1%</translation>
    </message>
    <message>
        <source>State:Idle :)</source>
        <translation>状态：空闲 :)</translation>
    </message>
    <message>
        <source>The image size:[width X height:%1X%2pixel]<byte value="xd"/>
The image size should be less then 1600X1200(pixel)!The Image is too large!</source>
        <translation>图像尺寸：[宽 X 高：%1X%2像素]<byte value="xd"/>
图像尺寸应小于 1600X1200(像素)！图像太大了！</translation>
    </message>
    <message>
        <source>Unknown Error!The error number is:%1<byte value="xd"/>
Please E-mail the ErrNum to me in order to improve this software.Thank you!^_^</source>
        <translation>未知错误！错误号：%1<byte value="xd"/>
请将错误号通过电子邮件发给我，以便改进本软件。谢谢！^_^</translation>
    </message>
    <message>
        <source>Some errors have occurred in the process of dealing with the image !</source>
        <translation>处理图像的过程中发生了错误！</translation>
    </message>
    <message>
        <source>Error information :O</source>
        <translation>错误信息 :O</translation>
    </message>
    <message>
        <source>Image Editor</source>
        <translation>图像编辑</translation>
    </message>
    <message>
        <source>Information:O</source>
        <translation>提示 :O</translation>
    </message>
    <message>
        <source>Information :I</source>
        <translation>提示 :I</translation>
    </message>
    <message>
        <source>Some errors have occurred!</source>
        <translation>发生了一些错误！</translation>
    </message>
    <message>
        <source>Error information :I</source>
        <translation>错误信息 :I</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>特效</translation>
    </message>
    <message>
        <source>RGB Red</source>
        <translation>RGB 红色</translation>
    </message>
    <message>
        <source>RGB Green</source>
        <translation>RGB 绿色</translation>
    </message>
    <message>
        <source>RGB Blue</source>
        <translation>RGB 蓝色</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Inverse Color</source>
        <translation>反色</translation>
    </message>
    <message>
        <source>Light and Shade</source>
        <translation>明暗</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>变亮</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>变暗</translation>
    </message>
    <message>
        <source>Soften</source>
        <translation>柔化</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>锐化</translation>
    </message>
    <message>
        <source>Rilievo</source>
        <translation>浮雕</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>画布</translation>
    </message>
    <message>
        <source>Woodcut</source>
        <translation>木刻</translation>
    </message>
    <message>
        <source>Transparence</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Atomization</source>
        <translation>雾化</translation>
    </message>
    <message>
        <source>Lamplight</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>马赛克</translation>
    </message>
    <message>
        <source>Wrinkle</source>
        <translation>褶皱</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Become 1/2</source>
        <translation>降为 1/2</translation>
    </message>
    <message>
        <source>Become 1/3</source>
        <translation>降为 1/3</translation>
    </message>
    <message>
        <source>Become 1/5</source>
        <translation>降为 1/5</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>特效</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新载入</translation>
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
</TS>
