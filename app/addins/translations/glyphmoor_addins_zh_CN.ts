<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>frmAddIn</name>
    <message>
        <source>Add-In List:</source>
        <translation>插件列表：</translation>
    </message>
    <message>
        <source>* Add-In(s) found:</source>
        <translation>找到 * 个插件：</translation>
    </message>
    <message>
        <source>%1	[Path: %2]</source>
        <translation>%1	[路径：%2]</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Edit the selected Add-In</source>
        <translation>编辑选中的插件</translation>
    </message>
    <message>
        <source>Add new Add-In</source>
        <translation>添加新插件</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>说明：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>The Add-In file is invalid! It is not the standard Add-In file of Glyphmoor.</source>
        <translation>插件文件无效！它不是 Glyphmoor 的标准插件文件。</translation>
    </message>
    <message>
        <source>Can not read the Add-In file!</source>
        <translation>无法读取插件文件！</translation>
    </message>
    <message>
        <source>Can not find the Add-In [%1]<byte value="xd"/>
%2</source>
        <translation>找不到插件 [%1]<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Load Add-In Error! Can not run the Add-In or can not find the Add-In.</source>
        <translation>加载插件出错！无法运行或找不到该插件。</translation>
    </message>
    <message>
        <source>Both the Add-In name and path can not be blank!</source>
        <translation>插件的名称和路径都不能为空！</translation>
    </message>
    <message>
        <source>The Add-In name or path is invalid!</source>
        <translation>插件的名称或路径无效！</translation>
    </message>
    <message>
        <source>The Add-In file [%1] is existed, overwrite it?</source>
        <translation>插件文件 [%1] 已存在，要覆盖它吗？</translation>
    </message>
    <message>
        <source>Some errors occurred when adding the new Add-In file!</source>
        <translation>添加新插件文件时出错！</translation>
    </message>
    <message>
        <source>Are you sure to clear the information?</source>
        <translation>确定要清除这些信息吗？</translation>
    </message>
    <message>
        <source>Some errors occurred when saving the modification.</source>
        <translation>保存修改时出错。</translation>
    </message>
    <message>
        <source>The file %1 is existed, overwrite it?</source>
        <translation>文件 %1 已存在，要覆盖它吗？</translation>
    </message>
    <message>
        <source>Save Error!</source>
        <translation>保存出错！</translation>
    </message>
    <message>
        <source>Write Add-In configure file error!</source>
        <translation>写入插件配置文件出错！</translation>
    </message>
    <message>
        <source>Are you sure to uninstall the selected Add-In file?</source>
        <translation>确定要卸载选中的插件文件吗？</translation>
    </message>
    <message>
        <source>Some errors occurred when uninstalling the Add-In file.</source>
        <translation>卸载插件文件时出错。</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Glyphmoor Add-In</source>
        <translation>Glyphmoor 插件</translation>
    </message>
</context>
</TS>
