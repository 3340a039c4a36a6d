<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>frmASCAniMaker</name>
    <message>
        <source>Making frame %1 ...</source>
        <translation>正在生成第 %1 帧...</translation>
    </message>
    <message>
        <source>Finish!</source>
        <translation>完成！</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Image File List:</source>
        <translation>图像文件列表：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Open image file(s) list...</source>
        <translation>打开图像文件列表...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Save image file(s) list...</source>
        <translation>保存图像文件列表...</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>输出文件：</translation>
    </message>
    <message>
        <source>The file path you want to output</source>
        <translation>要输出的文件路径</translation>
    </message>
    <message>
        <source>Page Caption:</source>
        <translation>页面标题：</translation>
    </message>
    <message>
        <source>The caption of the output file...</source>
        <translation>输出文件的标题...</translation>
    </message>
    <message>
        <source>TextArea Alignment:</source>
        <translation>文本区对齐：</translation>
    </message>
    <message>
        <source>The alignment of the output file...</source>
        <translation>输出文件的对齐方式...</translation>
    </message>
    <message>
        <source>Page Background Color:</source>
        <translation>页面背景色：</translation>
    </message>
    <message>
        <source>The background color of the output file...</source>
        <translation>输出文件的背景色...</translation>
    </message>
    <message>
        <source>Auto resize the images to the same size</source>
        <translation>自动将图像缩放为相同尺寸</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Auto enlarge the width</source>
        <translation>自动加宽</translation>
    </message>
    <message>
        <source>Auto enlarge the width of the output file</source>
        <translation>自动加宽输出文件的画面</translation>
    </message>
    <message>
        <source>Auto browse in the Browser</source>
        <translation>自动在浏览器中浏览</translation>
    </message>
    <message>
        <source>Preview Image </source>
        <translation>预览图像</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Rows number of TextArea [1,9999]</source>
        <translation>文本区的行数 [1,9999]</translation>
    </message>
    <message>
        <source>Col</source>
        <translation>列数</translation>
    </message>
    <message>
        <source>Cols number of TextArea [1,9999]</source>
        <translation>文本区的列数 [1,9999]</translation>
    </message>
    <message>
        <source>Interval(ms)</source>
        <translation>间隔(毫秒)</translation>
    </message>
    <message>
        <source>Time interval of two frames [0,10000](millisecond)</source>
        <translation>两帧之间的时间间隔 [0,10000]（毫秒）</translation>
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
        <source>Set font face</source>
        <translation>设置字体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>字号：</translation>
    </message>
    <message>
        <source>The font-size of the output file...</source>
        <translation>输出文件的字号...</translation>
    </message>
    <message>
        <source>Line Height:</source>
        <translation>行高：</translation>
    </message>
    <message>
        <source>The line-height of the output file...</source>
        <translation>输出文件的行高...</translation>
    </message>
    <message>
        <source>Char Mode</source>
        <translation>字符模式</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>The char mode of the output file.Different modes,different effects.</source>
        <translation>输出文件的字符模式。模式不同，效果不同。</translation>
    </message>
    <message>
        <source>Every frame of animated GIFs</source>
        <translation>动态 GIF 的每一帧</translation>
    </message>
    <message>
        <source>Make a frame of every frame of an animated GIF, not only its first</source>
        <translation>动态 GIF 的每一帧都生成一帧，而不只是第一帧</translation>
    </message>
    <message>
        <source>Char:</source>
        <translation>字符：</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Fore:</source>
        <translation>前景：</translation>
    </message>
    <message>
        <source>TextArea Fore Color</source>
        <translation>文本区前景色</translation>
    </message>
    <message>
        <source>Back:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>TextArea Back Color</source>
        <translation>文本区背景色</translation>
    </message>
    <message>
        <source>Exchange colors</source>
        <translation>交换颜色</translation>
    </message>
    <message>
        <source>TextArea Style</source>
        <translation>文本区样式</translation>
    </message>
    <message>
        <source>Open Style...</source>
        <translation>打开样式...</translation>
    </message>
    <message>
        <source>Open style from file...</source>
        <translation>从文件打开样式...</translation>
    </message>
    <message>
        <source>Save Style...</source>
        <translation>保存样式...</translation>
    </message>
    <message>
        <source>Save style to file...</source>
        <translation>将样式保存到文件...</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Show/Hide the options</source>
        <translation>显示/隐藏选项</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Make animation</source>
        <translation>生成动画</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop making animation</source>
        <translation>停止生成动画</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Browse the output file</source>
        <translation>浏览输出文件</translation>
    </message>
    <message>
        <source>ASCII Animation Maker</source>
        <translation>字符动画制作</translation>
    </message>
    <message>
        <source>State:Idle :)</source>
        <translation>状态：空闲 :)</translation>
    </message>
    <message>
        <source>No input images!</source>
        <translation>没有输入图像！</translation>
    </message>
    <message>
        <source>The output file path has not been set!</source>
        <translation>尚未设置输出文件路径！</translation>
    </message>
    <message>
        <source>The file %1 has already existed,overwrite it?</source>
        <translation>文件 %1 已存在，要覆盖它吗？</translation>
    </message>
    <message>
        <source>Do you want to stop this process?</source>
        <translation>要停止此过程吗？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Some errors have occurred while making ASCII Animation!</source>
        <translation>生成字符动画时出错！</translation>
    </message>
    <message>
        <source>The file path is invalid or the file is nonexistent!</source>
        <translation>文件路径无效或文件不存在！</translation>
    </message>
    <message>
        <source>Image reading error!<byte value="xd"/>
%1</source>
        <translation>读取图像出错！<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The number of GMR Gray Chars can not be less than 8, or only blanks!</source>
        <translation>灰度字符不能少于 8 个，也不能全是空格！</translation>
    </message>
    <message>
        <source>The Gray Chars can only be the ASCII Chars!</source>
        <translation>灰度字符只能是 ASCII 字符！</translation>
    </message>
    <message>
        <source>Some errors have occurred!</source>
        <translation>发生错误！</translation>
    </message>
    <message>
        <source>Open Error!</source>
        <translation>打开出错！</translation>
    </message>
    <message>
        <source>Save Error!</source>
        <translation>保存出错！</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML 文件</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Image List</source>
        <translation>图像列表</translation>
    </message>
    <message>
        <source>Style File</source>
        <translation>样式文件</translation>
    </message>
    <message>
        <source>〔The Gray Chars level number is %1 [And the max number is 256]〕%2</source>
        <translation>〔灰度字符的级数为 %1 [最多 256 级]〕%2</translation>
    </message>
    <message>
        <source>The page caption of the output file:[%1]</source>
        <translation>输出文件的页面标题：[%1]</translation>
    </message>
    <message>
        <source>No selected image!</source>
        <translation>未选择图像！</translation>
    </message>
    <message>
        <source>The image real size:[width X height:%1X%2 (pixel)]</source>
        <translation>图像实际尺寸：[宽 X 高：%1X%2 (像素)]</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自定义...</translation>
    </message>
    <message>
        <source>Common</source>
        <comment>character mode</comment>
        <translation>普通</translation>
    </message>
    <message>
        <source>94 Level</source>
        <translation>94 级</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>The chars below can not be included in the font name.<byte value="xd"/>
%1 and control chars</source>
        <translation>字体名称中不能包含以下字符：<byte value="xd"/>
%1 以及控制字符</translation>
    </message>
</context>
</TS>
