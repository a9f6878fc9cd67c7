<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Console</name>
    <message>
        <source>quelvid: no format list found (looked for %1 and %2)</source>
        <translation>quelvid：找不到格式列表（已查找 %1 和 %2）</translation>
    </message>
    <message>
        <source>quelvid: the format list cannot be read: </source>
        <translation>quelvid：无法读取格式列表：</translation>
    </message>
    <message>
        <source>quelvid: unknown format &apos;%1&apos; (quelvid --list-formats lists them)</source>
        <translation>quelvid：未知格式“%1”（quelvid --list-formats 可列出所有格式）</translation>
    </message>
    <message>
        <source>quelvid: the output folder &quot;%1&quot; does not exist</source>
        <translation>quelvid：输出文件夹“%1”不存在</translation>
    </message>
    <message>
        <source>  |  %1 at once</source>
        <translation>  |  同时 %1 个</translation>
    </message>
    <message>
        <source>%1  |  %2 converted, %3 failed  |  %4</source>
        <translation>%1  |  已转换 %2 个，失败 %3 个  |  %4</translation>
    </message>
    <message>
        <source>%1 converted %2 -&gt; %3 (%4 s)</source>
        <translation>%1 已转换：%2 -&gt; %3（%4 秒）</translation>
    </message>
    <message>
        <source>%1 stopped %2: %3</source>
        <translation>%1 已停止：%2：%3</translation>
    </message>
    <message>
        <source>%1 failed %2: %3</source>
        <translation>%1 失败：%2：%3</translation>
    </message>
    <message>
        <source>quelvid: the report file took only part of a line: %1</source>
        <translation>quelvid：报告文件只写入了一行的一部分：%1</translation>
    </message>
    <message>
        <source>quelvid: stopping: the running encoders are asked to end</source>
        <translation>quelvid：正在停止：已要求正在运行的编码器结束</translation>
    </message>
    <message>
        <source>%1 converting %2</source>
        <translation>%1 正在转换：%2</translation>
    </message>
    <message>
        <source>quelvid: %1 converted, %2 failed</source>
        <translation>quelvid：已转换 %1 个，失败 %2 个</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>，已停止 %1 个</translation>
    </message>
    <message>
        <source>, %1 not started; elapsed %2</source>
        <translation>，未开始 %1 个；用时 %2</translation>
    </message>
</context>
<context>
    <name>InputProbe</name>
    <message>
        <source>a file of this format</source>
        <translation>此格式的文件</translation>
    </message>
    <message>
        <source>a .%1 file</source>
        <translation>.%1 文件</translation>
    </message>
    <message>
        <source>has no sound track to put in %1</source>
        <translation>没有可放入%1的音轨</translation>
    </message>
    <message>
        <source>has no picture to put in %1</source>
        <translation>没有可放入%1的画面</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>(unknown format, index %1)</source>
        <translation>（未知格式，索引 %1）</translation>
    </message>
    <message>
        <source>[File Name]: </source>
        <translation>[文件名]：</translation>
    </message>
    <message>
        <source>[format]: </source>
        <translation>[格式]：</translation>
    </message>
    <message>
        <source>[path]: </source>
        <translation>[路径]：</translation>
    </message>
    <message>
        <source>
[error]: </source>
        <translation>
[错误]：</translation>
    </message>
    <message>
        <source>
[progress]: </source>
        <translation>
[进度]：</translation>
    </message>
    <message>
        <source>
[at once]: %1%2</source>
        <translation>
[同时]：%1%2</translation>
    </message>
    <message>
        <source> (Automatic)</source>
        <translation>（自动）</translation>
    </message>
    <message>
        <source>
[output]: </source>
        <translation>
[输出]：</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
</context>
<context>
    <name>TCommand</name>
    <message>
        <source>Quelvid needs ffmpeg to convert. It looked for %1 and for ffmpeg on the PATH (%2), and found neither. Install ffmpeg (apt install ffmpeg) and try again.</source>
        <translation>Quelvid 需要 ffmpeg 才能转换。它查找了 %1 以及 PATH 中的 ffmpeg（%2），但都没有找到。请安装 ffmpeg（apt install ffmpeg）后重试。</translation>
    </message>
    <message>
        <source>its format is not in the format list (the list was made with another one)</source>
        <translation>它的格式不在格式列表中（该列表是用另一个格式列表创建的）</translation>
    </message>
    <message>
        <source>stopped; the partial output was kept: %1</source>
        <translation>已停止；已保留部分输出：%1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>not finished within %1 s</source>
        <translation>未在 %1 秒内完成</translation>
    </message>
    <message>
        <source>no output for %1 s</source>
        <translation>已有 %1 秒没有输出</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>the encoder ended with exit code %1</source>
        <translation>编码器已退出，退出代码为 %1</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>编码器没有写入任何内容</translation>
    </message>
</context>
<context>
    <name>TDesktopSession</name>
    <message>
        <source>Converting 1 file</source>
        <translation>正在转换 1 个文件</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>正在转换 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>打开输出文件夹</translation>
    </message>
</context>
<context>
    <name>TFSProgressBar</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>TFileDlgForm</name>
    <message>
        <source>save path (leave it blank to use global path)</source>
        <translation>保存路径（留空则使用默认文件夹）</translation>
    </message>
    <message>
        <source>directory select</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Save Directory</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
</context>
<context>
    <name>TItemDlg</name>
    <message>
        <source>Item Property</source>
        <translation>项目属性</translation>
    </message>
    <message>
        <source>Copy &amp;details</source>
        <translation>复制详细信息(&amp;D)</translation>
    </message>
    <message>
        <source>(format %1 is not in the format list)</source>
        <translation>（格式 %1 不在格式列表中）</translation>
    </message>
    <message>
        <source>file name: %1</source>
        <translation>文件名：%1</translation>
    </message>
    <message>
        <source>file size: %1 Bytes</source>
        <translation>文件大小：%1 字节</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>output: %1</source>
        <translation>输出：%1</translation>
    </message>
    <message>
        <source>encoding time: %1 s</source>
        <translation>编码用时：%1 秒</translation>
    </message>
</context>
<context>
    <name>TSessionKeeper</name>
    <message>
        <source>Quelvid did not close properly the last time it ran. </source>
        <translation>Quelvid 上次运行时没有正常关闭。</translation>
    </message>
    <message numerus="yes">
        <source>Its list of %n file is back, and all of them were converted.</source>
        <translation>
            <numerusform>它的 %n 个文件的列表已恢复，所有文件均已转换。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list of %n files is back, and all of them were converted.</source>
        <translation>
            <numerusform>它的 %n 个文件的列表已恢复，所有文件均已转换。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n file is left to convert, and Convert goes on with it.</source>
        <translation>
            <numerusform>列表已恢复：%n 个文件中还有 %1 个待转换，“转换”将从这里继续。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n files is left to convert, and Convert goes on with it.</source>
        <translation>
            <numerusform>列表已恢复：%n 个文件中还有 %1 个待转换，“转换”将从这里继续。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n files are left to convert, and Convert goes on with them.</source>
        <translation>
            <numerusform>列表已恢复：%n 个文件中还有 %1 个待转换，“转换”将从这里继续。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTreeManager</name>
    <message>
        <source>converting %1</source>
        <translation>正在转换 %1</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>已转换</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>unknown format</source>
        <translation>未知格式</translation>
    </message>
    <message>
        <source>%1, to %2</source>
        <translation>%1，输出到 %2</translation>
    </message>
</context>
<context>
    <name>TUIHook</name>
    <message>
        <source>All Supported Formats|*.mpg;*.mpeg;*.wmv;*.avi;*.vob;*.mov;*.mp2;*.mpv;*.mp4;*.flv|All Files|*.*</source>
        <translation>所有支持的格式|*.mpg;*.mpeg;*.wmv;*.avi;*.vob;*.mov;*.mp2;*.mpv;*.mp4;*.flv|所有文件|*.*</translation>
    </message>
    <message>
        <source>Ruxo File List File (*.rfl)|*.rfl</source>
        <translation>Ruxo 列表文件 (*.rfl)|*.rfl</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no video files.</source>
        <translation>文件夹“%1”中没有视频文件。</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>自动(&amp;A)</translation>
    </message>
    <message>
        <source>as many at once as converts fastest</source>
        <translation>同时转换的数量以最快为准</translation>
    </message>
    <message>
        <source>&amp;1 at a time</source>
        <translation>一次 1 个(&amp;1)</translation>
    </message>
    <message>
        <source>one file after another</source>
        <translation>逐个转换文件</translation>
    </message>
    <message>
        <source>&amp;%1 at once</source>
        <translation>同时 %1 个(&amp;%1)</translation>
    </message>
    <message>
        <source>%1 at once</source>
        <translation>同时 %1 个</translation>
    </message>
    <message numerus="yes">
        <source>%n files side by side</source>
        <translation>
            <numerusform>同时转换 %n 个文件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaddDlg</name>
    <message>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>file count: %1</source>
        <translation>文件数：%1</translation>
    </message>
    <message>
        <source>Ready to go...click OK</source>
        <translation>准备就绪……请单击“确定”</translation>
    </message>
    <message>
        <source>Cancel the operation...click Cancel</source>
        <translation>取消操作……请单击“取消”</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>格式：%1</translation>
    </message>
    <message>
        <source>save to: %1</source>
        <translation>保存到：%1</translation>
    </message>
    <message>
        <source>use global path</source>
        <translation>默认文件夹</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, finished %1 of %2</source>
        <translation>
            <numerusform>%n 个文件，已完成 %1/%2</numerusform>
        </translation>
    </message>
    <message>
        <source>timestamp: </source>
        <translation>用时：</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>，约剩 %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>Congratulations, works done!</source>
        <translation>恭喜，全部转换完成！</translation>
    </message>
    <message>
        <source>No file was converted: the encoder could not be started (tried %1).</source>
        <translation>没有转换任何文件：无法启动编码器（尝试了 %1）。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file converted. %2 failed: hover over a red row to see why.</source>
        <translation>
            <numerusform>%n 个文件中已转换 %1 个。%2 个失败：将鼠标悬停在红色行上可查看原因。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files converted. %2 failed: hover over a red row to see why.</source>
        <translation>
            <numerusform>%n 个文件中已转换 %1 个。%2 个失败：将鼠标悬停在红色行上可查看原因。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n file converted.</source>
        <translation>
            <numerusform>已停止：%n 个文件中已转换 %1 个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted.</source>
        <translation>
            <numerusform>已停止：%n 个文件中已转换 %1 个。</numerusform>
        </translation>
    </message>
    <message>
        <source>System Error.  Code: %1.
%2</source>
        <translation>系统错误。代码：%1。
%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数值</translation>
    </message>
</context>
<context>
    <name>TmainDlg</name>
    <message>
        <source>add video files</source>
        <translation>添加视频文件</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>start converting</source>
        <translation>开始转换</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>转换(&amp;C)</translation>
    </message>
    <message>
        <source>timestamp: 00:00:00</source>
        <translation>用时：00:00:00</translation>
    </message>
    <message>
        <source>stop converting</source>
        <translation>停止转换</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>online support</source>
        <translation>在线支持</translation>
    </message>
    <message>
        <source>S&amp;upport</source>
        <translation>支持(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>load list from a disk file</source>
        <translation>从磁盘文件加载列表</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>导出(&amp;E)</translation>
    </message>
    <message>
        <source>save list to a disk file</source>
        <translation>将列表保存到磁盘文件</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>0 files finished 0 of 0</source>
        <translation>0 个文件，已完成 0/0</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>delete selected item</source>
        <translation>删除所选项目</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清空(&amp;C)</translation>
    </message>
    <message>
        <source>clear all items</source>
        <translation>清除所有项目</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>属性(&amp;P)</translation>
    </message>
    <message>
        <source>show properties</source>
        <translation>显示属性</translation>
    </message>
    <message>
        <source>&amp;Open output folder</source>
        <translation>打开输出文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>open the folder of the output</source>
        <translation>打开输出所在的文件夹</translation>
    </message>
    <message>
        <source>Show output &amp;file</source>
        <translation>显示输出文件(&amp;F)</translation>
    </message>
    <message>
        <source>show the converted file</source>
        <translation>显示转换后的文件</translation>
    </message>
    <message>
        <source>&amp;Simultaneous conversions</source>
        <translation>同时转换数(&amp;S)</translation>
    </message>
    <message>
        <source>how many files convert at once</source>
        <translation>同时转换多少个文件</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>总进度</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>待转换文件</translation>
    </message>
</context>
</TS>
