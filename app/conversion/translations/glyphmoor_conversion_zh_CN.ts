<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>frmImgConv</name>
    <message>
        <source>Converting:%1%</source>
        <translation>正在转换：%1%</translation>
    </message>
    <message>
        <source>State:Idle :)</source>
        <translation>状态：空闲 :)</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Output Formatting</source>
        <translation>输出格式</translation>
    </message>
    <message>
        <source>Preview Image </source>
        <translation>预览图像</translation>
    </message>
    <message>
        <source>Font Property</source>
        <translation>字体属性</translation>
    </message>
    <message>
        <source>GMR Gray Char</source>
        <translation>灰度字符</translation>
    </message>
    <message>
        <source>File path:</source>
        <translation>文件路径：</translation>
    </message>
    <message>
        <source>Please input the image file path</source>
        <translation>请输入图像文件路径</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Output file:</source>
        <translation>输出文件：</translation>
    </message>
    <message>
        <source>The file path you want to output</source>
        <translation>要输出的文件路径</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>The style of the output file...</source>
        <translation>输出文件的格式…</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>对齐：</translation>
    </message>
    <message>
        <source>The alignment of the output file...</source>
        <translation>输出文件的对齐方式…</translation>
    </message>
    <message>
        <source>Char mode:</source>
        <translation>字符模式：</translation>
    </message>
    <message>
        <source>The char mode of the output file.Different modes,different effects.</source>
        <translation>输出文件的字符模式。不同的模式，不同的效果。</translation>
    </message>
    <message>
        <source>Page caption:</source>
        <translation>页面标题：</translation>
    </message>
    <message>
        <source>The caption of the output file...</source>
        <translation>输出文件的标题…</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>背景色：</translation>
    </message>
    <message>
        <source>The background color of the output file...</source>
        <translation>输出文件的背景色…</translation>
    </message>
    <message>
        <source>Custom text:</source>
        <translation>自定义文本：</translation>
    </message>
    <message>
        <source>Please input custom text here...    [Double Click will load text from file]</source>
        <translation>请在此输入自定义文本…    [双击可从文件载入文本]</translation>
    </message>
    <message>
        <source>Auto fill the output file path</source>
        <translation>自动填写输出文件路径</translation>
    </message>
    <message>
        <source>Auto fill the page caption</source>
        <translation>自动填写页面标题</translation>
    </message>
    <message>
        <source>Auto enlarge the width</source>
        <translation>自动加宽</translation>
    </message>
    <message>
        <source>Auto enlarge the width of the output file</source>
        <translation>自动加大输出文件的宽度</translation>
    </message>
    <message>
        <source>Auto browse in the Browser</source>
        <translation>转换后自动在浏览器中打开</translation>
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
        <source>Set font face</source>
        <translation>设置字体</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>字号：</translation>
    </message>
    <message>
        <source>The font-size of the output file...</source>
        <translation>输出文件的字号…</translation>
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
        <source>Line height:</source>
        <translation>行高：</translation>
    </message>
    <message>
        <source>The line-height of the output file...</source>
        <translation>输出文件的行高…</translation>
    </message>
    <message>
        <source>Gray char:</source>
        <translation>灰度字符：</translation>
    </message>
    <message>
        <source>Char color:</source>
        <translation>字符色：</translation>
    </message>
    <message>
        <source>Default Background Color</source>
        <translation>默认背景色</translation>
    </message>
    <message>
        <source>Image Editor</source>
        <translation>图像编辑</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>HTML File(*.html;*.htm)</source>
        <translation>HTML 文件(*.html;*.htm)</translation>
    </message>
    <message>
        <source>Rich Text File(*.rtf)</source>
        <translation>RTF 格式文件(*.rtf)</translation>
    </message>
    <message>
        <source>Windows Bitmap File(*.bmp)</source>
        <translation>位图文件(*.bmp)</translation>
    </message>
    <message>
        <source>Text File(*.txt)</source>
        <translation>文本文件(*.txt)</translation>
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
        <source>Custom Text</source>
        <translation>自定义文本</translation>
    </message>
    <message>
        <source>Random Letters(All)</source>
        <translation>随机字母(全部)</translation>
    </message>
    <message>
        <source>Random Letters(Lowercase)</source>
        <translation>随机字母(小写)</translation>
    </message>
    <message>
        <source>Random Letters(Uppercase)</source>
        <translation>随机字母(大写)</translation>
    </message>
    <message>
        <source>Random Numbers</source>
        <translation>随机数字</translation>
    </message>
    <message>
        <source>Binary Numbers</source>
        <translation>二进制数字</translation>
    </message>
    <message>
        <source>Hex Numbers</source>
        <translation>十六进制数字</translation>
    </message>
    <message>
        <source>GMR Gray Chars</source>
        <translation>灰度字符</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>字形匹配</translation>
    </message>
    <message>
        <source>Auto Line Height</source>
        <translation>自动行高</translation>
    </message>
    <message>
        <source>CSS - 1Pixel</source>
        <translation>CSS - 1像素</translation>
    </message>
    <message>
        <source>CSS - 1Point</source>
        <translation>CSS - 1磅</translation>
    </message>
    <message>
        <source>Image Conversion</source>
        <translation>图像转换</translation>
    </message>
    <message>
        <source>The file path is invalid or the file is nonexistent!</source>
        <translation>文件路径无效或文件不存在！</translation>
    </message>
    <message>
        <source>Glyphmoor information :)</source>
        <translation>Glyphmoor 提示 :)</translation>
    </message>
    <message>
        <source>Image reading error!</source>
        <translation>图像读取错误！</translation>
    </message>
    <message>
        <source>Failed reading the image file :(</source>
        <translation>读取图像文件失败 :(</translation>
    </message>
    <message>
        <source>Text data loading error!</source>
        <translation>文本数据载入错误！</translation>
    </message>
    <message>
        <source>Failed loading the text file :(</source>
        <translation>载入文本文件失败 :(</translation>
    </message>
    <message>
        <source>The number of GMR Gray Chars can not be less than 8 ,or only blanks!</source>
        <translation>灰度字符不能少于 8 个，也不能全是空格！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The Gray Chars can only be the ASCII Chars!</source>
        <translation>灰度字符只能是 ASCII 字符！</translation>
    </message>
    <message>
        <source>Set error</source>
        <translation>设置错误</translation>
    </message>
    <message>
        <source>The file %1 has already existed,overwrite it?</source>
        <translation>文件 %1 已经存在，要覆盖它吗？</translation>
    </message>
    <message>
        <source>Information :)</source>
        <translation>提示 :)</translation>
    </message>
    <message>
        <source>The output file path has not been set!</source>
        <translation>尚未设置输出文件路径！</translation>
    </message>
    <message>
        <source>The custom text can not be only blanks or empty!</source>
        <translation>自定义文本不能为空，也不能全是空格！</translation>
    </message>
    <message>
        <source>Do you want to stop converting?</source>
        <translation>要停止转换吗？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Some errors have occurred in the converting process!</source>
        <translation>转换过程中发生了错误！</translation>
    </message>
    <message>
        <source>Some errors have occurred in the writing process!</source>
        <translation>写入过程中发生了错误！</translation>
    </message>
    <message>
        <source>Error information :O</source>
        <translation>错误信息 :O</translation>
    </message>
    <message>
        <source>Some errors have occurred!</source>
        <translation>发生了一些错误！</translation>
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
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>The Gray Chars level number is %1[And the total number is 256]</source>
        <translation>灰度字符的级数为 %1[总数为 256]</translation>
    </message>
    <message>
        <source>The image file path:[%1]</source>
        <translation>图像文件路径：[%1]</translation>
    </message>
    <message>
        <source>The HTML file path:[%1]</source>
        <translation>HTML 文件路径：[%1]</translation>
    </message>
    <message>
        <source>The page caption of the HTML file:[%1]</source>
        <translation>HTML 文件的页面标题：[%1]</translation>
    </message>
    <message>
        <source>The image real size:[width X height:%1X%2(pixel)]</source>
        <translation>图像实际尺寸：[宽 X 高：%1X%2(像素)]</translation>
    </message>
    <message>
        <source>Font-Size:[%1]</source>
        <translation>字号：[%1]</translation>
    </message>
    <message>
        <source>Font-Size:[CSS - Custom...(%1)]</source>
        <translation>字号：[CSS - 自定义…(%1)]</translation>
    </message>
    <message>
        <source>CSS - Custom...</source>
        <translation>CSS - 自定义…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>显示图片</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>字符画</translation>
    </message>
    <message>
        <source>Show the art as the chosen style shows it</source>
        <translation>按所选样式显示字符画</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Show the art at its real size (off: fit the box)</source>
        <translation>按实际大小显示字符画（关闭时适应框）</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy the art to the clipboard as text, as HTML and as a picture</source>
        <translation>将字符画以文本、HTML 和图片复制到剪贴板</translation>
    </message>
    <message>
        <source>Loading …</source>
        <translation>正在载入…</translation>
    </message>
    <message>
        <source>Too many cells to show as art: shrink the picture first</source>
        <translation>单元格太多，无法显示为字符画：请先缩小图片</translation>
    </message>
</context>
</TS>
