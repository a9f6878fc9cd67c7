<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>quelvid: cannot find the program&apos;s own folder: %1
</source>
        <translation>quelvid：找不到程序自身所在的文件夹：%1
</translation>
    </message>
    <message>
        <source>quelvid: cannot start %1: %2
</source>
        <translation>quelvid：无法启动 %1：%2
</translation>
    </message>
    <message>
        <source>quelvid: %1
</source>
        <translation>quelvid：%1
</translation>
    </message>
    <message>
        <source>quelvid: later starts will open a window of their own: %1
</source>
        <translation>quelvid：之后的启动将各自打开窗口：%1
</translation>
    </message>
    <message>
        <source>quelvid: the list is not kept in %1 (another Quelvid window uses it, or it cannot be written)
</source>
        <translation>quelvid：列表未保存在 %1 中（另一个 Quelvid 窗口正在使用它，或无法写入）
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>Usage: quelvid [--help] [--version] [--] [FILE | FOLDER]...
       quelvid --convert [OPTION...] (LIST.rfl | FILE | FOLDER)...
       quelvid --list-formats
</source>
        <translation>用法：quelvid [--help] [--version] [--] [FILE | FOLDER]...
      quelvid --convert [OPTION...] (LIST.rfl | FILE | FOLDER)...
      quelvid --list-formats
</translation>
    </message>
    <message>
        <source>
Quelvid converts a list of videos with ffmpeg, one file after another.

Files on the command line are opened in the running Quelvid window, or in a
new one when none is running: list files (.rfl) are imported in the order
given, and every other file is offered in the Add Files dialog. A folder
stands for every video and sound file in it and in its subfolders, which are
converted into the same subfolders below the chosen output folder.

Options:
  -h, --help     show this help and exit
  -v, --version  show the version and exit
  --             treat every later argument as a file name

Without a window (scripts, servers, batch systems; see quelvid --convert --help):
  --convert      convert the given list files and files, print the progress
                 and exit with a status a script can act on
  --list-formats print the formats, by number and name
</source>
        <translation>
Quelvid 使用 ffmpeg 转换一个视频列表，逐个文件进行。

命令行上的文件会在正在运行的 Quelvid 窗口中打开，没有运行的窗口时则在新窗口中
打开：列表文件（.rfl）按给出的顺序导入，其他文件在“添加文件”对话框中提供。
文件夹代表其中及其子文件夹中的所有视频和音频文件，它们会被转换到
所选输出文件夹下相同的子文件夹中。

选项：
  -h, --help     显示此帮助并退出
  -v, --version  显示版本并退出
  --             将之后的所有参数视为文件名

无窗口使用（脚本、服务器、批处理系统；参见 quelvid --convert --help）：
  --convert      转换给出的列表文件和文件，输出进度，
                 并以脚本可据以处理的状态退出
  --list-formats 输出所有格式，包括编号和名称
</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>quelvid: the format list cannot be read: </source>
        <translation>quelvid：无法读取格式列表：</translation>
    </message>
    <message>
        <source>quelvid: unknown format &apos;%1&apos; (quelvid --list-formats lists them)</source>
        <translation>quelvid：未知格式“%1”（quelvid --list-formats 可列出所有格式）</translation>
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
    <message>
        <source>quelvid: %1</source>
        <translation>quelvid：%1</translation>
    </message>
    <message>
        <source>quelvid: the output &quot;%1&quot; is not a folder</source>
        <translation>quelvid：输出“%1”不是文件夹</translation>
    </message>
    <message>
        <source>quelvid: the folder &quot;%1&quot; cannot be read (%2); its files are left out</source>
        <translation>quelvid：无法读取文件夹“%1”（%2）；已略过其中的文件</translation>
    </message>
    <message>
        <source>quelvid: the folder &quot;%1&quot; holds no video or sound files</source>
        <translation>quelvid：文件夹“%1”中没有视频或音频文件</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>quelvid: the report &quot;%1&quot; cannot be written: %2; stopping</source>
        <translation>quelvid：无法写入报告“%1”：%2；正在停止</translation>
    </message>
    <message>
        <source>quelvid: finishing the running files; no further file will start (SIGUSR1)</source>
        <translation>quelvid：正在完成运行中的文件；不再开始新的文件（SIGUSR1）</translation>
    </message>
    <message>
        <source>%1 skipped %2: %3 is already there</source>
        <translation>%1 已跳过：%2：%3 已存在</translation>
    </message>
    <message>
        <source>quelvid: stopped at once: the orderly end took too long
</source>
        <translation>quelvid：已立即停止：正常结束耗时过长
</translation>
    </message>
    <message>
        <source>quelvid: paused</source>
        <translation>quelvid：已暂停</translation>
    </message>
    <message>
        <source>quelvid: going on</source>
        <translation>quelvid：继续运行</translation>
    </message>
    <message>
        <source>quelvid: finished the running files and started no more (SIGUSR1): %1 not started</source>
        <translation>quelvid：已完成运行中的文件，未再开始新的文件（SIGUSR1）：未开始 %1 个</translation>
    </message>
    <message>
        <source>, %1 already there</source>
        <translation>，已存在 %1 个</translation>
    </message>
    <message>
        <source>the report &quot;%1&quot; is not a regular file (a FIFO, socket or device); give the name of a file</source>
        <translation>报告“%1”不是普通文件（而是 FIFO、套接字或设备）；请给出一个文件名</translation>
    </message>
    <message>
        <source>quelvid: the report &quot;%1&quot; is the input &quot;%2&quot;; give the report a name of its own</source>
        <translation>quelvid：报告“%1”就是输入“%2”；请为报告另取一个名称</translation>
    </message>
    <message>
        <source>it took only part of a line</source>
        <translation>只写入了一行的一部分</translation>
    </message>
    <message>
        <source>no format list found (looked for %1 and %2)</source>
        <translation>找不到格式列表（已查找 %1 和 %2）</translation>
    </message>
    <message>
        <source>quelvid: format %1: %2</source>
        <translation>quelvid：格式 %1：%2</translation>
    </message>
    <message>
        <source>quelvid: the format &apos;%1&apos; matches several; give one of them by its number or name:</source>
        <translation>quelvid：格式“%1”与多个格式匹配；请用编号或名称指定其中一个：</translation>
    </message>
    <message>
        <source>quelvid: the output folder &quot;%1&quot; cannot be made: %2</source>
        <translation>quelvid：无法创建输出文件夹“%1”：%2</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>option &apos;--format&apos; needs a format number or name</source>
        <translation>选项“--format”需要格式编号或名称</translation>
    </message>
    <message>
        <source>option &apos;--output&apos; needs a folder</source>
        <translation>选项“--output”需要一个文件夹</translation>
    </message>
    <message>
        <source>option &apos;--report&apos; needs a file name</source>
        <translation>选项“--report”需要一个文件名</translation>
    </message>
    <message>
        <source>option &apos;--jobs&apos; needs a number or &apos;auto&apos;</source>
        <translation>选项“--jobs”需要一个数字或“auto”</translation>
    </message>
    <message>
        <source>bad --jobs &apos;%1&apos;: give auto or a number from 1 to %2</source>
        <translation>--jobs 的值“%1”无效：请给出 auto 或 1 到 %2 之间的数字</translation>
    </message>
    <message>
        <source>option &apos;--shard&apos; needs a value I/N</source>
        <translation>选项“--shard”需要一个 I/N 形式的值</translation>
    </message>
    <message>
        <source>bad --shard &apos;%1&apos;: give I/N with 0 &lt;= I &lt; N</source>
        <translation>--shard 的值“%1”无效：请给出 I/N，且 0 &lt;= I &lt; N</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>--convert and --list-formats do not go together</source>
        <translation>--convert 和 --list-formats 不能同时使用</translation>
    </message>
    <message>
        <source>give --convert or --list-formats</source>
        <translation>请给出 --convert 或 --list-formats</translation>
    </message>
    <message>
        <source>--list-formats takes no other options or files</source>
        <translation>--list-formats 不接受其他选项或文件</translation>
    </message>
    <message>
        <source>no list file or file to convert</source>
        <translation>没有要转换的列表文件或文件</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list file (.rfl): give its format with --format</source>
        <translation>“%1”不是列表文件（.rfl）：请用 --format 给出它的格式</translation>
    </message>
    <message>
        <source>bad --existing &apos;%1&apos;: give rename, skip or replace</source>
        <translation>--existing 的值“%1”无效：请给出 rename、skip 或 replace</translation>
    </message>
    <message>
        <source>--output and --output-beside do not go together</source>
        <translation>--output 和 --output-beside 不能同时使用</translation>
    </message>
    <message>
        <source>bad --copy &apos;%1&apos;: give yes or no</source>
        <translation>--copy 的值“%1”无效：请给出 yes 或 no</translation>
    </message>
    <message>
        <source>Usage: quelvid --convert [--format N|NAME] [--output DIR] [--jobs N|auto] [--shard I/N]
                         [--existing rename|skip|replace] [--copy yes|no] [--report FILE]
                         [--quiet] [--output-beside] (LIST.rfl | FILE | FOLDER)...
       quelvid --list-formats
</source>
        <translation>用法：quelvid --convert [--format N|NAME] [--output DIR] [--jobs N|auto] [--shard I/N]
                        [--existing rename|skip|replace] [--copy yes|no]
                        [--report FILE] [--quiet] [--output-beside]
                        (LIST.rfl | FILE | FOLDER)...
      quelvid --list-formats
</translation>
    </message>
    <message>
        <source>
Converts without a window: each row of the list files, and each other file given, is
converted by ffmpeg, in list order and by default several at once (see --jobs), with
the same formats, output names and failure reasons as the Quelvid window. A folder
stands for every video and sound file in it and in its subfolders (hidden ones
aside), converted into the same subfolders below --output, or beside each original
with --output-beside.

  --format N|NAME  the format of the files that are not list files: its number or its
                   name, as --list-formats prints them, an extension (mp4, webm: the
                   first format with it) or a part of its name (h.265), letter case
                   aside (rows of a list file keep their own format and folder)
  --output DIR     where those files are converted to (default: the default output folder);
                   made when missing; the files of a folder go into its subfolders&apos; names
                   below DIR
  --output-beside  convert each of those files into its own folder, beside the original
  -j, --jobs N|auto  how many files are converted at once: N, or auto (the default,
                   unless the window&apos;s &quot;Simultaneous conversions&quot; says otherwise), which
                   finds the fastest count for each encoder while the batch runs
  --shard I/N      convert only the rows whose position in the whole input is I modulo N,
                   so that N processes, each with its own I, share one input
  --existing rename|skip|replace  when a complete file of the output&apos;s name is
                   there already: take a new name (the default, unless the window&apos;s
                   setting says otherwise), skip the item, or replace the file once the
                   new one is complete
  --copy yes|no    copy the sound and picture that already are what the format makes
                   instead of encoding them again: faster, no loss of quality (the
                   default, unless the window&apos;s setting says otherwise)
  --report FILE    append one JSON line per item as it ends (input, output, format,
                   status, seconds, reason, copied); a converted item&apos;s reason names
                   the tracks its format could not hold
  -q, --quiet      print only failures and the summary

Ctrl+Z (SIGTSTP) pauses the encoders, then the command; fg or bg (SIGCONT) lets them go
on. SIGUSR1 (kill -USR1) lets the files being converted finish and starts no more.

Exit status: 0 every item converted, 1 some item failed or was not started (SIGUSR1),
2 a usage error (nothing run), 3 nothing could start (no encoder, no catalogue, a list
that cannot be read), 130 or 143 stopped by SIGINT or SIGTERM (outputs made so far are
kept).
</source>
        <translation>
无窗口转换：列表文件中的每一行，以及给出的其他每个文件，都由 ffmpeg 按列表顺序转换，
默认同时转换多个（参见 --jobs），所用格式、输出名称和失败原因都与 Quelvid 窗口相同。
文件夹代表其中及其子文件夹中（隐藏的除外）的所有视频和音频文件，它们会被转换到 --output
下相同的子文件夹中，使用 --output-beside 时则转换到各自原文件的旁边。

  --format N|NAME  非列表文件的格式：其编号或名称（与 --list-formats 的输出一致）、
                   扩展名（mp4、webm：取第一个使用该扩展名的格式）或名称的一部分
                   （h.265），不区分大小写（列表文件中的行保留各自的格式和文件夹）
  --output DIR     这些文件的转换目标位置（默认：默认输出文件夹）；不存在时会创建；
                   文件夹中的文件会进入 DIR 下同名的子文件夹
  --output-beside  将这些文件分别转换到各自原文件所在的文件夹中
  -j, --jobs N|auto  同时转换的文件数：N，或 auto（默认值，除非窗口中的“同时转换数”
                   另有设置），在批处理运行期间为每个编码器找出最快的数量
  --shard I/N      只转换在全部输入中的位置对 N 取模等于 I 的行， 以便 N 个进程各用自己的 I
                   分担同一份输入
  --existing rename|skip|replace  已有与输出同名的完整文件时：另取新名称（默认值，
                   除非窗口中的设置另有规定）、跳过该项目，或在新文件完整后替换该文件
  --copy yes|no    复制已符合格式要求的声音和画面，而不重新编码：更快，不损失质量
                   （默认值，除非窗口中的设置另有规定）
  --report FILE    每个项目结束时追加一行 JSON（input、output、format、status、
                   seconds、reason、copied）；对于已转换的项目，reason 会列出
                   其格式无法容纳的轨道
  -q, --quiet      只输出失败信息和汇总

Ctrl+Z（SIGTSTP）先暂停编码器，再暂停命令；fg 或 bg（SIGCONT）让它们继续。 SIGUSR1（kill
-USR1）让正在转换的文件完成，并且不再开始新的文件。

退出状态：0 所有项目均已转换，1 有项目失败或未开始（SIGUSR1），2 用法错误（未运行任何
内容），3 无法开始任何转换（没有编码器、没有格式列表、列表无法读取），130 或 143 被 SIGINT
或 SIGTERM 停止（已生成的输出会保留）。
</translation>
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
    <message>
        <source>
[already there]: </source>
        <translation>
[已存在]：</translation>
    </message>
    <message>
        <source>
[left out]: </source>
        <translation>
[已略过]：</translation>
    </message>
</context>
<context>
    <name>MediaInfo</name>
    <message>
        <source>%1 s</source>
        <extracomment>A length under a minute, in seconds: &quot;40 s&quot;.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A length of whole minutes: &quot;5 min&quot;.</extracomment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A length in minutes and seconds: &quot;5 min 3 s&quot;.</extracomment>
        <translation>%1 分钟 %2 秒</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A length of whole hours: &quot;2 h&quot;.</extracomment>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A length in hours and minutes: &quot;2 h 10 min&quot;.</extracomment>
        <translation>%1 小时 %2 分钟</translation>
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
    <name>SimpleXml</name>
    <message>
        <source>Invalid Document: %1</source>
        <translation>无效文档：%1</translation>
    </message>
    <message>
        <source>The document is too large</source>
        <translation>文档过大</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>No root element</source>
        <translation>没有根元素</translation>
    </message>
    <message>
        <source>Unexpected text after the root element</source>
        <translation>根元素之后有意外的文本</translation>
    </message>
    <message>
        <source>Unexpected end of file</source>
        <translation>意外的文件结尾</translation>
    </message>
    <message>
        <source>Invalid character in processing instruction</source>
        <translation>处理指令中有无效字符</translation>
    </message>
    <message>
        <source>Invalid character in comment</source>
        <translation>注释中有无效字符</translation>
    </message>
    <message>
        <source>Unexpected text in file prolog</source>
        <translation>文件序言中有意外的文本</translation>
    </message>
    <message>
        <source>Invalid character in document type declaration</source>
        <translation>文档类型声明中有无效字符</translation>
    </message>
    <message>
        <source>Invalid start tag</source>
        <translation>无效的开始标记</translation>
    </message>
    <message>
        <source>Invalid element name</source>
        <translation>无效的元素名称</translation>
    </message>
    <message>
        <source>Invalid attribute</source>
        <translation>无效的属性</translation>
    </message>
    <message>
        <source>Invalid character in text</source>
        <translation>文本中有无效字符</translation>
    </message>
    <message>
        <source>Invalid end tag</source>
        <translation>无效的结束标记</translation>
    </message>
    <message>
        <source>End tag does not match start tag</source>
        <translation>结束标记与开始标记不匹配</translation>
    </message>
    <message>
        <source>Invalid character in CDATA section</source>
        <translation>CDATA 节中有无效字符</translation>
    </message>
    <message>
        <source>Unexpected markup</source>
        <translation>意外的标记</translation>
    </message>
</context>
<context>
    <name>SizeFit</name>
    <message>
        <source>is %1 long; it cannot fit in %2</source>
        <extracomment>Why an input cannot be fitted into a size: &quot;is 2 h 10 min long; it cannot fit in 10 MB&quot;.</extracomment>
        <translation>时长为 %1；无法装入 %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <extracomment>A size in bytes: &quot;512 B&quot;.</extracomment>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <extracomment>A size in kilobytes (1000 bytes): &quot;900 kB&quot;.</extracomment>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size in megabytes (1,000,000 bytes): &quot;1.5 MB&quot;.</extracomment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>A size in gigabytes (1,000,000,000 bytes): &quot;4.7 GB&quot;.</extracomment>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>its length is not known, so it cannot be fitted in %1</source>
        <extracomment>Why an input cannot be fitted into a size (&quot;10 MB&quot;): the prober did not tell its length.</extracomment>
        <translation>时长未知，因此无法装入 %1</translation>
    </message>
</context>
<context>
    <name>StreamPlan</name>
    <message>
        <source>“%1”</source>
        <extracomment>A sound track&apos;s title in a list of tracks that were left out.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>track %1</source>
        <extracomment>A sound track in a list of tracks that were left out, by its number in the file.</extracomment>
        <translation>音轨 %1</translation>
    </message>
    <message>
        <source>the %1 sound track was left out: a .%2 file holds one</source>
        <extracomment>%1 is a language (&quot;German&quot;), %2 a file extension.</extracomment>
        <translation>已略过 %1 音轨：.%2 文件只能容纳一条</translation>
    </message>
    <message>
        <source>the sound track “%1” was left out: a .%2 file holds one</source>
        <translation>已略过音轨“%1”：.%2 文件只能容纳一条</translation>
    </message>
    <message>
        <source>sound track %1 was left out: a .%2 file holds one</source>
        <translation>已略过音轨 %1：.%2 文件只能容纳一条</translation>
    </message>
    <message numerus="yes">
        <source>%n sound tracks were left out (%1): a .%2 file holds one</source>
        <extracomment>%1 lists the tracks (&quot;English, “Commentary”, track 4&quot;), %2 is a file extension.</extracomment>
        <translation>
            <numerusform>已略过 %n 条音轨（%1）：.%2 文件只能容纳一条</numerusform>
        </translation>
    </message>
    <message>
        <source>a second picture stream was left out: the converted file gets one picture</source>
        <translation>已略过第二个画面流：转换后的文件只有一个画面</translation>
    </message>
    <message numerus="yes">
        <source>%n more picture streams were left out: the converted file gets one picture</source>
        <translation>
            <numerusform>已略过另外 %n 个画面流：转换后的文件只有一个画面</numerusform>
        </translation>
    </message>
    <message>
        <source>the cover picture was left out</source>
        <translation>已略过封面图片</translation>
    </message>
    <message numerus="yes">
        <source>%n cover pictures were left out</source>
        <translation>
            <numerusform>已略过 %n 张封面图片</numerusform>
        </translation>
    </message>
    <message>
        <source>the subtitle track cannot go into a .%1 file</source>
        <translation>字幕轨道无法放入 .%1 文件</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n 条字幕轨道无法放入 .%1 文件</numerusform>
        </translation>
    </message>
    <message>
        <source>the subtitle track was left out: this format takes none</source>
        <translation>已略过字幕轨道：此格式不支持字幕</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks were left out: this format takes none</source>
        <translation>
            <numerusform>已略过 %n 条字幕轨道：此格式不支持字幕</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture subtitle track cannot go into a .%1 file</source>
        <translation>图形字幕轨道无法放入 .%1 文件</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n 条图形字幕轨道无法放入 .%1 文件</numerusform>
        </translation>
    </message>
    <message>
        <source>a subtitle track of a kind a .%1 file cannot hold was left out</source>
        <translation>已略过一条类型不受 .%1 文件支持的字幕轨道</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks of a kind a .%1 file cannot hold were left out</source>
        <translation>
            <numerusform>已略过 %n 条类型不受 .%1 文件支持的字幕轨道</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached font cannot go into a .%1 file</source>
        <translation>附加字体无法放入 .%1 文件</translation>
    </message>
    <message numerus="yes">
        <source>%n attached fonts cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n 个附加字体无法放入 .%1 文件</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached file cannot go into a .%1 file</source>
        <translation>附加文件无法放入 .%1 文件</translation>
    </message>
    <message numerus="yes">
        <source>%n attached files cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n 个附加文件无法放入 .%1 文件</numerusform>
        </translation>
    </message>
    <message>
        <source>the chapters were left out: a .%1 file cannot hold them</source>
        <translation>已略过章节：.%1 文件无法容纳章节</translation>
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
    <message>
        <source>the encoder ran out of memory</source>
        <translation>编码器内存不足</translation>
    </message>
    <message>
        <source>the encoder was killed (signal %1)</source>
        <translation>编码器被强行终止（信号 %1）</translation>
    </message>
    <message>
        <source>another program put a file at the output&apos;s name while it was converted; that file was left as it is</source>
        <translation>转换期间另一个程序以输出的名称放置了一个文件；该文件保持原样</translation>
    </message>
    <message>
        <source>came to %1, more than the %2 it has to fit in</source>
        <translation>结果为 %1，超出了必须装入的 %2</translation>
    </message>
    <message>
        <source>found no folder for the statistics of its two passes: %1</source>
        <translation>找不到存放两遍编码统计数据的文件夹：%1</translation>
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
    <message>
        <source>copied without encoding: the picture and the sound</source>
        <translation>直接复制，未重新编码：画面和声音</translation>
    </message>
    <message>
        <source>copied without encoding: the picture</source>
        <translation>直接复制，未重新编码：画面</translation>
    </message>
    <message>
        <source>copied without encoding: the sound</source>
        <translation>直接复制，未重新编码：声音</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>已略过：%1</translation>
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
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>以及另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were left as they are: they are not the partial outputs that Quelvid made before it was cut off.</source>
        <translation>这些文件保持原样：它们不是 Quelvid 在中断前生成的部分输出。</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>the running Quelvid window did not take the files (%1)</source>
        <translation>正在运行的 Quelvid 窗口未接收这些文件（%1）</translation>
    </message>
    <message>
        <source>no private folder for the socket</source>
        <translation>没有用于套接字的私有文件夹</translation>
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
    <message>
        <source>already there</source>
        <translation>已存在</translation>
    </message>
</context>
<context>
    <name>TUIHook</name>
    <message>
        <source>Ruxo File List File (*.rfl)|*.rfl</source>
        <translation>Ruxo 列表文件 (*.rfl)|*.rfl</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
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
    <message>
        <source>These folders could not be read; their files are left out:</source>
        <translation>无法读取这些文件夹，已略过其中的文件：</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>以及另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no video or sound files.</source>
        <translation>文件夹“%1”中没有视频或音频文件。</translation>
    </message>
    <message>
        <source>Make a &amp;new name</source>
        <translation>使用新名称(&amp;N)</translation>
    </message>
    <message>
        <source>keep the file that is there; the new one takes the next free name</source>
        <translation>保留已有文件；新文件使用下一个可用名称</translation>
    </message>
    <message>
        <source>&amp;Skip the file</source>
        <translation>跳过该文件(&amp;S)</translation>
    </message>
    <message>
        <source>a complete file there means the item is done</source>
        <translation>已有完整文件即视为该项目已完成</translation>
    </message>
    <message>
        <source>&amp;Replace it</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>the new file replaces the old one once it is complete</source>
        <translation>新文件完成后替换旧文件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Looking for video and sound files in &quot;%1&quot;
%2 found in %3 folders</source>
        <translation>正在“%1”中查找视频和音频文件
已在 %3 个文件夹中找到 %2 个</translation>
    </message>
    <message>
        <source>All Supported Formats</source>
        <translation>所有支持的格式</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>音频文件</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>No program on this computer opens web pages. The address is:
%1</source>
        <translation>此计算机上没有可以打开网页的程序。地址是：
%1</translation>
    </message>
    <message>
        <source>No program on this computer opens folders. The folder is:
%1</source>
        <translation>此计算机上没有可以打开文件夹的程序。文件夹是：
%1</translation>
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
    <message>
        <source>beside each original</source>
        <translation>放在原文件旁边</translation>
    </message>
    <message>
        <source>convert each file into its own folder, next to the original</source>
        <translation>将每个文件转换到原文件所在的文件夹，放在原文件旁边</translation>
    </message>
    <message>
        <source>save to: beside each original</source>
        <translation>保存到：原文件旁边</translation>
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
    <message numerus="yes">
        <source>%n file was already there, complete, and was not converted again.</source>
        <translation>
            <numerusform>%n 个文件已完整存在，未再次转换。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already there, complete, and were not converted again.</source>
        <translation>
            <numerusform>%n 个文件已完整存在，未再次转换。</numerusform>
        </translation>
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
    <message>
        <source>pause converting</source>
        <translation>暂停转换</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Add folder…</source>
        <translation>添加文件夹(&amp;A)…</translation>
    </message>
    <message>
        <source>add every video in a folder and its subfolders</source>
        <translation>添加文件夹及其子文件夹中的所有视频</translation>
    </message>
    <message>
        <source>&amp;When the converted file exists</source>
        <translation>转换后的文件已存在时(&amp;W)</translation>
    </message>
    <message>
        <source>what to do when a file of the output&apos;s name is already there</source>
        <translation>已有与输出同名的文件时如何处理</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>继续(&amp;R)</translation>
    </message>
    <message>
        <source>resume converting</source>
        <translation>继续转换</translation>
    </message>
    <message>
        <source>&amp;Copy what already fits (faster, no loss of quality)</source>
        <translation>复制已符合格式的部分（更快，不损失质量）(&amp;Y)</translation>
    </message>
    <message>
        <source>sound and picture that already are what the format makes are copied, not encoded again</source>
        <translation>已符合格式要求的声音和画面将直接复制，不再重新编码</translation>
    </message>
</context>
</TS>
