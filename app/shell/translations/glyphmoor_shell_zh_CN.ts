<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Pictures and words, redrawn in characters.</source>
        <translation>用字符重绘图片与文字。</translation>
    </message>
    <message>
        <source>Copyright © The Glyphmoor developers. All rights reserved.</source>
        <translation>版权所有 © Glyphmoor 开发者。保留所有权利。</translation>
    </message>
    <message>
        <source>This program is protected by copyright law. The character art you make with it is yours.</source>
        <translation>本程序受著作权法保护。您用它制作的字符画归您所有。</translation>
    </message>
    <message>
        <source>Visit the Glyphmoor web site</source>
        <translation>访问 Glyphmoor 网站</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Version %1 Build %2</source>
        <translation>版本 %1（内部版本 %2）</translation>
    </message>
</context>
<context>
    <name>frmInit</name>
    <message>
        <source>State:Idle :)</source>
        <translation>状态：空闲 :)</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>正在初始化...</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>My Art Library</source>
        <translation>我的字符画库</translation>
    </message>
    <message>
        <source>Word Art</source>
        <translation>艺术字</translation>
    </message>
    <message>
        <source>Free Draw</source>
        <translation>自由绘图</translation>
    </message>
    <message>
        <source>Image Conversion</source>
        <translation>图像转换</translation>
    </message>
    <message>
        <source>ASCII Animation Maker</source>
        <translation>字符动画制作</translation>
    </message>
    <message>
        <source>Add-In Manager</source>
        <translation>插件管理器</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Help of Glyphmoor</source>
        <translation>Glyphmoor 帮助</translation>
    </message>
    <message>
        <source>About Glyphmoor</source>
        <translation>关于 Glyphmoor</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Add to MyFavorite</source>
        <translation>添加到我的收藏</translation>
    </message>
    <message>
        <source>Welcome to the Glyphmoor web site!</source>
        <translation>欢迎访问 Glyphmoor 网站！</translation>
    </message>
    <message>
        <source>Can not add to MyFavorite now!</source>
        <translation>现在无法添加到我的收藏！</translation>
    </message>
    <message>
        <source>Can not find the help file %1</source>
        <translation>找不到帮助文件 %1</translation>
    </message>
    <message>
        <source>Can not open the help file %1</source>
        <translation>无法打开帮助文件 %1</translation>
    </message>
    <message>
        <source>There is no art here to take!</source>
        <translation>这里没有可取用的字符画！</translation>
    </message>
</context>
<context>
    <name>frmOption</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Proxy Option</source>
        <translation>代理选项</translation>
    </message>
    <message>
        <source>Some errors have occurred!</source>
        <translation>发生了一些错误！</translation>
    </message>
    <message>
        <source>Can not open the system font list!</source>
        <translation>无法打开系统字体列表！</translation>
    </message>
    <message>
        <source>Can not protect the proxy password, so it has not been saved!</source>
        <translation>无法加密保护代理密码，因此没有保存密码！</translation>
    </message>
    <message>
        <source>Can not save the options! The options saved before are kept.</source>
        <translation>无法保存选项！之前保存的选项保持不变。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Select default path of My Art Library</source>
        <translation>选择我的字符画库的默认路径</translation>
    </message>
    <message>
        <source>Select default path of Add-In(s)</source>
        <translation>选择插件的默认路径</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Default Path of My Art Library:(*)</source>
        <translation>我的字符画库默认路径：(*)</translation>
    </message>
    <message>
        <source>Default Path of AddIn(s):(*)</source>
        <translation>插件默认路径：(*)</translation>
    </message>
    <message>
        <source>Default Display Font of ASCII Art:</source>
        <translation>字符画默认显示字体：</translation>
    </message>
    <message>
        <source>(* need restart Glyphmoor)</source>
        <translation>(* 需重新启动 Glyphmoor)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>使用代理</translation>
    </message>
    <message>
        <source>Proxy Options</source>
        <translation>代理选项</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>代理服务器：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
</context>
<context>
    <name>modMain</name>
    <message>
        <source>This application is running in the memory! Do you want to load another one?</source>
        <translation>本程序已在内存中运行！要再启动一个吗？</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>内部错误</translation>
    </message>
    <message>
        <source>Error! The error number is: %1<byte value="xd"/>
Description: %2<byte value="xd"/>
Please E-mail the ErrNum to us in order to improve this software. Thank you!^_^</source>
        <translation>出错了！错误号：%1<byte value="xd"/>
描述：%2<byte value="xd"/>
请用电子邮件把错误号发给我们，以便我们改进本软件。谢谢！^_^</translation>
    </message>
</context>
</TS>
