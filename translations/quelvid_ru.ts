<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>quelvid: cannot find the program&apos;s own folder: %1
</source>
        <translation>quelvid: не удаётся найти папку программы: %1
</translation>
    </message>
    <message>
        <source>quelvid: cannot start %1: %2
</source>
        <translation>quelvid: не удаётся запустить %1: %2
</translation>
    </message>
    <message>
        <source>quelvid: %1
</source>
        <translation>quelvid: %1
</translation>
    </message>
    <message>
        <source>quelvid: later starts will open a window of their own: %1
</source>
        <translation>quelvid: следующие запуски откроют собственное окно: %1
</translation>
    </message>
    <message>
        <source>quelvid: the list is not kept in %1 (another Quelvid window uses it, or it cannot be written)
</source>
        <translation>quelvid: список не сохраняется в %1 (его использует другое окно Quelvid, или туда нельзя записать)
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>параметру «%1» нужно значение</translation>
    </message>
    <message>
        <source>Usage: quelvid [--help] [--version] [--] [FILE | FOLDER]...
       quelvid --convert [OPTION...] (LIST.rfl | FILE | FOLDER)...
       quelvid --list-formats
</source>
        <translation>Использование: quelvid [--help] [--version] [--] [FILE | FOLDER]...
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
Quelvid конвертирует список видео с помощью ffmpeg, файл за файлом.

Файлы из командной строки открываются в уже запущенном окне Quelvid или в новом,
если ни одно не запущено: файлы списков (.rfl) импортируются в данном порядке,
а все остальные файлы предлагаются в диалоге «Добавить файлы». Папка означает
все видео- и аудиофайлы в ней и в её подпапках; они конвертируются в такие же
подпапки внутри выбранной выходной папки.

Параметры:
  -h, --help     показать эту справку и выйти
  -v, --version  показать версию и выйти
  --             считать все последующие аргументы именами файлов

Без окна (скрипты, серверы, пакетные системы; см. quelvid --convert --help):
  --convert      конвертировать данные файлы списков и файлы, выводить ход
                 работы и завершиться с кодом, понятным скрипту
  --list-formats вывести форматы, с номерами и названиями
</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>quelvid: the format list cannot be read: </source>
        <translation>quelvid: не удаётся прочитать список форматов: </translation>
    </message>
    <message>
        <source>quelvid: unknown format &apos;%1&apos; (quelvid --list-formats lists them)</source>
        <translation>quelvid: неизвестный формат «%1» (список выводит quelvid --list-formats)</translation>
    </message>
    <message>
        <source>  |  %1 at once</source>
        <translation>  |  одновременно: %1</translation>
    </message>
    <message>
        <source>%1  |  %2 converted, %3 failed  |  %4</source>
        <translation>%1  |  конвертировано: %2, с ошибкой: %3  |  %4</translation>
    </message>
    <message>
        <source>%1 converted %2 -&gt; %3 (%4 s)</source>
        <translation>%1 конвертирован: %2 -&gt; %3 (%4 с)</translation>
    </message>
    <message>
        <source>%1 stopped %2: %3</source>
        <translation>%1 остановлен: %2: %3</translation>
    </message>
    <message>
        <source>%1 failed %2: %3</source>
        <translation>%1 ошибка: %2: %3</translation>
    </message>
    <message>
        <source>quelvid: stopping: the running encoders are asked to end</source>
        <translation>quelvid: остановка: работающим кодировщикам отправлен запрос на завершение</translation>
    </message>
    <message>
        <source>%1 converting %2</source>
        <translation>%1 конвертируется: %2</translation>
    </message>
    <message>
        <source>quelvid: %1 converted, %2 failed</source>
        <translation>quelvid: конвертировано: %1, с ошибкой: %2</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, остановлено: %1</translation>
    </message>
    <message>
        <source>, %1 not started; elapsed %2</source>
        <translation>, не начато: %1; прошло %2</translation>
    </message>
    <message>
        <source>quelvid: %1</source>
        <translation>quelvid: %1</translation>
    </message>
    <message>
        <source>quelvid: the output &quot;%1&quot; is not a folder</source>
        <translation>quelvid: путь для результатов «%1» не является папкой</translation>
    </message>
    <message>
        <source>quelvid: the folder &quot;%1&quot; cannot be read (%2); its files are left out</source>
        <translation>quelvid: не удаётся прочитать папку «%1» (%2); её файлы пропущены</translation>
    </message>
    <message>
        <source>quelvid: the folder &quot;%1&quot; holds no video or sound files</source>
        <translation>quelvid: в папке «%1» нет видео- и аудиофайлов</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>quelvid: the report &quot;%1&quot; cannot be written: %2; stopping</source>
        <translation>quelvid: не удаётся записать отчёт «%1»: %2; остановка</translation>
    </message>
    <message>
        <source>quelvid: finishing the running files; no further file will start (SIGUSR1)</source>
        <translation>quelvid: завершаются текущие файлы; новые файлы запускаться не будут (SIGUSR1)</translation>
    </message>
    <message>
        <source>%1 skipped %2: %3 is already there</source>
        <translation>%1 пропущен: %2: %3 уже существует</translation>
    </message>
    <message>
        <source>quelvid: stopped at once: the orderly end took too long
</source>
        <translation>quelvid: немедленная остановка: штатное завершение заняло слишком много времени
</translation>
    </message>
    <message>
        <source>quelvid: paused</source>
        <translation>quelvid: пауза</translation>
    </message>
    <message>
        <source>quelvid: going on</source>
        <translation>quelvid: продолжение работы</translation>
    </message>
    <message>
        <source>quelvid: finished the running files and started no more (SIGUSR1): %1 not started</source>
        <translation>quelvid: текущие файлы завершены, новые не запускались (SIGUSR1): не начато: %1</translation>
    </message>
    <message>
        <source>, %1 already there</source>
        <translation>, уже существовало: %1</translation>
    </message>
    <message>
        <source>the report &quot;%1&quot; is not a regular file (a FIFO, socket or device); give the name of a file</source>
        <translation>отчёт «%1» не является обычным файлом (это FIFO, сокет или устройство); укажите имя файла</translation>
    </message>
    <message>
        <source>quelvid: the report &quot;%1&quot; is the input &quot;%2&quot;; give the report a name of its own</source>
        <translation>quelvid: отчёт «%1» совпадает с входным файлом «%2»; дайте отчёту собственное имя</translation>
    </message>
    <message>
        <source>it took only part of a line</source>
        <translation>в него записана только часть строки</translation>
    </message>
    <message>
        <source>no format list found (looked for %1 and %2)</source>
        <translation>список форматов не найден (искали %1 и %2)</translation>
    </message>
    <message>
        <source>quelvid: format %1: %2</source>
        <translation>quelvid: формат %1: %2</translation>
    </message>
    <message>
        <source>quelvid: the format &apos;%1&apos; matches several; give one of them by its number or name:</source>
        <translation>quelvid: под «%1» подходят несколько форматов; укажите один из них по номеру или названию:</translation>
    </message>
    <message>
        <source>quelvid: the output folder &quot;%1&quot; cannot be made: %2</source>
        <translation>quelvid: не удаётся создать выходную папку «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>option &apos;--format&apos; needs a format number or name</source>
        <translation>параметру «--format» нужен номер или название формата</translation>
    </message>
    <message>
        <source>option &apos;--output&apos; needs a folder</source>
        <translation>параметру «--output» нужна папка</translation>
    </message>
    <message>
        <source>option &apos;--report&apos; needs a file name</source>
        <translation>параметру «--report» нужно имя файла</translation>
    </message>
    <message>
        <source>option &apos;--jobs&apos; needs a number or &apos;auto&apos;</source>
        <translation>параметру «--jobs» нужно число или «auto»</translation>
    </message>
    <message>
        <source>bad --jobs &apos;%1&apos;: give auto or a number from 1 to %2</source>
        <translation>неверное значение --jobs «%1»: укажите auto или число от 1 до %2</translation>
    </message>
    <message>
        <source>option &apos;--shard&apos; needs a value I/N</source>
        <translation>параметру «--shard» нужно значение I/N</translation>
    </message>
    <message>
        <source>bad --shard &apos;%1&apos;: give I/N with 0 &lt;= I &lt; N</source>
        <translation>неверное значение --shard «%1»: укажите I/N, где 0 &lt;= I &lt; N</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>--convert and --list-formats do not go together</source>
        <translation>--convert и --list-formats несовместимы</translation>
    </message>
    <message>
        <source>give --convert or --list-formats</source>
        <translation>укажите --convert или --list-formats</translation>
    </message>
    <message>
        <source>--list-formats takes no other options or files</source>
        <translation>--list-formats не принимает других параметров и файлов</translation>
    </message>
    <message>
        <source>no list file or file to convert</source>
        <translation>нет ни файла списка, ни файла для конвертации</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list file (.rfl): give its format with --format</source>
        <translation>«%1» не файл списка (.rfl): укажите его формат с помощью --format</translation>
    </message>
    <message>
        <source>bad --existing &apos;%1&apos;: give rename, skip or replace</source>
        <translation>неверное значение --existing «%1»: укажите rename, skip или replace</translation>
    </message>
    <message>
        <source>--output and --output-beside do not go together</source>
        <translation>--output и --output-beside несовместимы</translation>
    </message>
    <message>
        <source>bad --copy &apos;%1&apos;: give yes or no</source>
        <translation>неверное значение --copy «%1»: укажите yes или no</translation>
    </message>
    <message>
        <source>Usage: quelvid --convert [--format N|NAME] [--output DIR] [--jobs N|auto] [--shard I/N]
                         [--existing rename|skip|replace] [--copy yes|no] [--report FILE]
                         [--quiet] [--output-beside] (LIST.rfl | FILE | FOLDER)...
       quelvid --list-formats
</source>
        <translation>Использование: quelvid --convert [--format N|NAME] [--output DIR] [--jobs N|auto]
                                 [--shard I/N] [--existing rename|skip|replace]
                                 [--copy yes|no] [--report FILE] [--quiet]
                                 [--output-beside] (LIST.rfl | FILE | FOLDER)...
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
Конвертирует без окна: каждая строка файлов списков и каждый другой указанный файл
конвертируются с помощью ffmpeg в порядке списка и по умолчанию по нескольку одновременно
(см. --jobs), с теми же форматами, именами результатов и причинами ошибок, что и в окне
Quelvid. Папка означает все видео- и аудиофайлы в ней и в её подпапках (кроме скрытых); они
конвертируются в такие же подпапки внутри --output или, с --output-beside, рядом с каждым
оригиналом.

  --format N|NAME  формат файлов, которые не являются файлами списков: его номер или
                   название, как их выводит --list-formats, расширение (mp4, webm: первый
                   формат с ним) или часть названия (h.265), без учёта регистра (строки
                   файла списка сохраняют свои формат и папку)
  --output DIR     куда конвертируются эти файлы (по умолчанию: стандартная выходная
                   папка); создаётся, если её нет; файлы из папки попадают в подпапки с
                   теми же именами внутри DIR
  --output-beside  конвертировать каждый из этих файлов в его собственную папку, рядом с
                   оригиналом
  -j, --jobs N|auto  сколько файлов конвертировать одновременно: N или auto (по умолчанию,
                   если «Параллельная конвертация» в окне не задаёт иное), что во время
                   работы подбирает самое быстрое число для каждого кодировщика
  --shard I/N      конвертировать только строки, позиция которых во всех входных данных
                   равна I по модулю N, чтобы N процессов, каждый со своим I, поделили
                   между собой одни входные данные
  --existing rename|skip|replace  если готовый файл с именем результата уже есть: взять
                   новое имя (по умолчанию, если настройка в окне не задаёт иное),
                   пропустить элемент или заменить файл, когда новый будет готов
  --copy yes|no    копировать звук и изображение, которые уже соответствуют тому, что
                   создаёт формат, вместо повторного кодирования: быстрее, без потери
                   качества (по умолчанию, если настройка в окне не задаёт иное)
  --report FILE    дописывать по одной строке JSON на каждый завершённый элемент (input,
                   output, format, status, seconds, reason, copied); у конвертированного
                   элемента reason называет дорожки, которые его формат не смог вместить
  -q, --quiet      выводить только ошибки и итог

Ctrl+Z (SIGTSTP) приостанавливает кодировщики, затем саму команду; fg или bg (SIGCONT)
позволяет им продолжить. SIGUSR1 (kill -USR1) даёт конвертируемым файлам завершиться и
новых не запускает.

Код завершения: 0 все элементы конвертированы, 1 какой-то элемент не удался или не был
начат (SIGUSR1), 2 ошибка использования (ничего не запускалось), 3 ничего не удалось начать
(нет кодировщика, нет списка форматов, список не читается), 130 или 143 остановлено
сигналом SIGINT или SIGTERM (уже созданные результаты сохраняются).
</translation>
    </message>
</context>
<context>
    <name>InputProbe</name>
    <message>
        <source>a file of this format</source>
        <translation>файл этого формата</translation>
    </message>
    <message>
        <source>a .%1 file</source>
        <translation>файл .%1</translation>
    </message>
    <message>
        <source>has no sound track to put in %1</source>
        <translation>нет звуковой дорожки для записи в %1</translation>
    </message>
    <message>
        <source>has no picture to put in %1</source>
        <translation>нет изображения для записи в %1</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>(unknown format, index %1)</source>
        <translation>(неизвестный формат, номер %1)</translation>
    </message>
    <message>
        <source>[File Name]: </source>
        <translation>[Имя файла]: </translation>
    </message>
    <message>
        <source>[format]: </source>
        <translation>[формат]: </translation>
    </message>
    <message>
        <source>[path]: </source>
        <translation>[путь]: </translation>
    </message>
    <message>
        <source>
[error]: </source>
        <translation>
[ошибка]: </translation>
    </message>
    <message>
        <source>
[progress]: </source>
        <translation>
[прогресс]: </translation>
    </message>
    <message>
        <source>
[at once]: %1%2</source>
        <translation>
[одновременно]: %1%2</translation>
    </message>
    <message>
        <source> (Automatic)</source>
        <translation> (автоматически)</translation>
    </message>
    <message>
        <source>
[output]: </source>
        <translation>
[результат]: </translation>
    </message>
    <message>
        <source>
[already there]: </source>
        <translation>
[уже есть]: </translation>
    </message>
    <message>
        <source>
[left out]: </source>
        <translation>
[пропущено]: </translation>
    </message>
</context>
<context>
    <name>MediaInfo</name>
    <message>
        <source>%1 s</source>
        <extracomment>A length under a minute, in seconds: &quot;40 s&quot;.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A length of whole minutes: &quot;5 min&quot;.</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A length in minutes and seconds: &quot;5 min 3 s&quot;.</extracomment>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A length of whole hours: &quot;2 h&quot;.</extracomment>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A length in hours and minutes: &quot;2 h 10 min&quot;.</extracomment>
        <translation>%1 ч %2 мин</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
</context>
<context>
    <name>SimpleXml</name>
    <message>
        <source>Invalid Document: %1</source>
        <translation>Недопустимый документ: %1</translation>
    </message>
    <message>
        <source>The document is too large</source>
        <translation>Документ слишком большой</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Файл слишком большой</translation>
    </message>
    <message>
        <source>No root element</source>
        <translation>Нет корневого элемента</translation>
    </message>
    <message>
        <source>Unexpected text after the root element</source>
        <translation>Неожиданный текст после корневого элемента</translation>
    </message>
    <message>
        <source>Unexpected end of file</source>
        <translation>Неожиданный конец файла</translation>
    </message>
    <message>
        <source>Invalid character in processing instruction</source>
        <translation>Недопустимый символ в инструкции обработки</translation>
    </message>
    <message>
        <source>Invalid character in comment</source>
        <translation>Недопустимый символ в комментарии</translation>
    </message>
    <message>
        <source>Unexpected text in file prolog</source>
        <translation>Неожиданный текст в прологе файла</translation>
    </message>
    <message>
        <source>Invalid character in document type declaration</source>
        <translation>Недопустимый символ в объявлении типа документа</translation>
    </message>
    <message>
        <source>Invalid start tag</source>
        <translation>Недопустимый открывающий тег</translation>
    </message>
    <message>
        <source>Invalid element name</source>
        <translation>Недопустимое имя элемента</translation>
    </message>
    <message>
        <source>Invalid attribute</source>
        <translation>Недопустимый атрибут</translation>
    </message>
    <message>
        <source>Invalid character in text</source>
        <translation>Недопустимый символ в тексте</translation>
    </message>
    <message>
        <source>Invalid end tag</source>
        <translation>Недопустимый закрывающий тег</translation>
    </message>
    <message>
        <source>End tag does not match start tag</source>
        <translation>Закрывающий тег не соответствует открывающему</translation>
    </message>
    <message>
        <source>Invalid character in CDATA section</source>
        <translation>Недопустимый символ в разделе CDATA</translation>
    </message>
    <message>
        <source>Unexpected markup</source>
        <translation>Неожиданная разметка</translation>
    </message>
</context>
<context>
    <name>SizeFit</name>
    <message>
        <source>is %1 long; it cannot fit in %2</source>
        <extracomment>Why an input cannot be fitted into a size: &quot;is 2 h 10 min long; it cannot fit in 10 MB&quot;.</extracomment>
        <translation>длится %1; не поместится в %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <extracomment>A size in bytes: &quot;512 B&quot;.</extracomment>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <extracomment>A size in kilobytes (1000 bytes): &quot;900 kB&quot;.</extracomment>
        <translation>%1 кБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size in megabytes (1,000,000 bytes): &quot;1.5 MB&quot;.</extracomment>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>A size in gigabytes (1,000,000,000 bytes): &quot;4.7 GB&quot;.</extracomment>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>its length is not known, so it cannot be fitted in %1</source>
        <extracomment>Why an input cannot be fitted into a size (&quot;10 MB&quot;): the prober did not tell its length.</extracomment>
        <translation>длительность неизвестна, поэтому уложить его в %1 нельзя</translation>
    </message>
</context>
<context>
    <name>StreamPlan</name>
    <message>
        <source>“%1”</source>
        <extracomment>A sound track&apos;s title in a list of tracks that were left out.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>track %1</source>
        <extracomment>A sound track in a list of tracks that were left out, by its number in the file.</extracomment>
        <translation>дорожка %1</translation>
    </message>
    <message>
        <source>the %1 sound track was left out: a .%2 file holds one</source>
        <extracomment>%1 is a language (&quot;German&quot;), %2 a file extension.</extracomment>
        <translation>звуковая дорожка (%1) пропущена: файл .%2 вмещает только одну</translation>
    </message>
    <message>
        <source>the sound track “%1” was left out: a .%2 file holds one</source>
        <translation>звуковая дорожка «%1» пропущена: файл .%2 вмещает только одну</translation>
    </message>
    <message>
        <source>sound track %1 was left out: a .%2 file holds one</source>
        <translation>звуковая дорожка %1 пропущена: файл .%2 вмещает только одну</translation>
    </message>
    <message numerus="yes">
        <source>%n sound tracks were left out (%1): a .%2 file holds one</source>
        <extracomment>%1 lists the tracks (&quot;English, “Commentary”, track 4&quot;), %2 is a file extension.</extracomment>
        <translation>
            <numerusform>%n звуковая дорожка пропущена (%1): файл .%2 вмещает только одну</numerusform>
            <numerusform>%n звуковые дорожки пропущены (%1): файл .%2 вмещает только одну</numerusform>
            <numerusform>%n звуковых дорожек пропущено (%1): файл .%2 вмещает только одну</numerusform>
        </translation>
    </message>
    <message>
        <source>a second picture stream was left out: the converted file gets one picture</source>
        <translation>второй поток изображения пропущен: в конвертированном файле только одно изображение</translation>
    </message>
    <message numerus="yes">
        <source>%n more picture streams were left out: the converted file gets one picture</source>
        <translation>
            <numerusform>ещё %n поток изображения пропущен: в конвертированном файле только одно изображение</numerusform>
            <numerusform>ещё %n потока изображения пропущены: в конвертированном файле только одно изображение</numerusform>
            <numerusform>ещё %n потоков изображения пропущено: в конвертированном файле только одно изображение</numerusform>
        </translation>
    </message>
    <message>
        <source>the cover picture was left out</source>
        <translation>обложка пропущена</translation>
    </message>
    <message numerus="yes">
        <source>%n cover pictures were left out</source>
        <translation>
            <numerusform>%n обложка пропущена</numerusform>
            <numerusform>%n обложки пропущены</numerusform>
            <numerusform>%n обложек пропущено</numerusform>
        </translation>
    </message>
    <message>
        <source>the subtitle track cannot go into a .%1 file</source>
        <translation>дорожку субтитров нельзя поместить в файл .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n дорожку субтитров нельзя поместить в файл .%1</numerusform>
            <numerusform>%n дорожки субтитров нельзя поместить в файл .%1</numerusform>
            <numerusform>%n дорожек субтитров нельзя поместить в файл .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the subtitle track was left out: this format takes none</source>
        <translation>дорожка субтитров пропущена: этот формат не поддерживает субтитры</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks were left out: this format takes none</source>
        <translation>
            <numerusform>%n дорожка субтитров пропущена: этот формат не поддерживает субтитры</numerusform>
            <numerusform>%n дорожки субтитров пропущены: этот формат не поддерживает субтитры</numerusform>
            <numerusform>%n дорожек субтитров пропущено: этот формат не поддерживает субтитры</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture subtitle track cannot go into a .%1 file</source>
        <translation>дорожку графических субтитров нельзя поместить в файл .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n дорожку графических субтитров нельзя поместить в файл .%1</numerusform>
            <numerusform>%n дорожки графических субтитров нельзя поместить в файл .%1</numerusform>
            <numerusform>%n дорожек графических субтитров нельзя поместить в файл .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>a subtitle track of a kind a .%1 file cannot hold was left out</source>
        <translation>пропущена дорожка субтитров такого вида, который файл .%1 не может содержать</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks of a kind a .%1 file cannot hold were left out</source>
        <translation>
            <numerusform>пропущена %n дорожка субтитров такого вида, который файл .%1 не может содержать</numerusform>
            <numerusform>пропущены %n дорожки субтитров такого вида, который файл .%1 не может содержать</numerusform>
            <numerusform>пропущено %n дорожек субтитров такого вида, который файл .%1 не может содержать</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached font cannot go into a .%1 file</source>
        <translation>вложенный шрифт нельзя поместить в файл .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n attached fonts cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n вложенный шрифт нельзя поместить в файл .%1</numerusform>
            <numerusform>%n вложенных шрифта нельзя поместить в файл .%1</numerusform>
            <numerusform>%n вложенных шрифтов нельзя поместить в файл .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached file cannot go into a .%1 file</source>
        <translation>вложенный файл нельзя поместить в файл .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n attached files cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n вложенный файл нельзя поместить в файл .%1</numerusform>
            <numerusform>%n вложенных файла нельзя поместить в файл .%1</numerusform>
            <numerusform>%n вложенных файлов нельзя поместить в файл .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the chapters were left out: a .%1 file cannot hold them</source>
        <translation>главы пропущены: файл .%1 не может их содержать</translation>
    </message>
</context>
<context>
    <name>TCommand</name>
    <message>
        <source>Quelvid needs ffmpeg to convert. It looked for %1 and for ffmpeg on the PATH (%2), and found neither. Install ffmpeg (apt install ffmpeg) and try again.</source>
        <translation>Для конвертации Quelvid нужен ffmpeg. Программа искала %1 и ffmpeg в PATH (%2), но не нашла ни того, ни другого. Установите ffmpeg (apt install ffmpeg) и повторите попытку.</translation>
    </message>
    <message>
        <source>its format is not in the format list (the list was made with another one)</source>
        <translation>его формата нет в списке форматов (список был создан с другим)</translation>
    </message>
    <message>
        <source>stopped; the partial output was kept: %1</source>
        <translation>остановлено; неполный результат сохранён: %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлено</translation>
    </message>
    <message>
        <source>not finished within %1 s</source>
        <translation>не завершилось за %1 с</translation>
    </message>
    <message>
        <source>no output for %1 s</source>
        <translation>нет вывода уже %1 с</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>the encoder ended with exit code %1</source>
        <translation>кодировщик завершился с кодом %1</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>кодировщик ничего не записал</translation>
    </message>
    <message>
        <source>the encoder ran out of memory</source>
        <translation>кодировщику не хватило памяти</translation>
    </message>
    <message>
        <source>the encoder was killed (signal %1)</source>
        <translation>кодировщик был принудительно завершён (сигнал %1)</translation>
    </message>
    <message>
        <source>another program put a file at the output&apos;s name while it was converted; that file was left as it is</source>
        <translation>во время конвертации другая программа создала файл с именем результата; этот файл оставлен как есть</translation>
    </message>
    <message>
        <source>came to %1, more than the %2 it has to fit in</source>
        <translation>получилось %1 — больше, чем %2, в которые нужно уложиться</translation>
    </message>
    <message>
        <source>found no folder for the statistics of its two passes: %1</source>
        <translation>не найдена папка для статистики двух проходов: %1</translation>
    </message>
</context>
<context>
    <name>TDesktopSession</name>
    <message>
        <source>Converting 1 file</source>
        <translation>Конвертируется 1 файл</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Конвертируется %n файл</numerusform>
            <numerusform>Конвертируются %n файла</numerusform>
            <numerusform>Конвертируются %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Открыть выходную папку</translation>
    </message>
</context>
<context>
    <name>TFSProgressBar</name>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>TFileDlgForm</name>
    <message>
        <source>save path (leave it blank to use global path)</source>
        <translation>выходная папка (пусто: папка по умолчанию)</translation>
    </message>
    <message>
        <source>directory select</source>
        <translation>выбрать папку</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save Directory</source>
        <translation>Выходная папка</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
</context>
<context>
    <name>TItemDlg</name>
    <message>
        <source>Item Property</source>
        <translation>Свойства элемента</translation>
    </message>
    <message>
        <source>Copy &amp;details</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>(format %1 is not in the format list)</source>
        <translation>(формата %1 нет в списке форматов)</translation>
    </message>
    <message>
        <source>file name: %1</source>
        <translation>имя файла: %1</translation>
    </message>
    <message>
        <source>file size: %1 Bytes</source>
        <translation>размер файла: %1 байт</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>ошибка: %1</translation>
    </message>
    <message>
        <source>output: %1</source>
        <translation>результат: %1</translation>
    </message>
    <message>
        <source>encoding time: %1 s</source>
        <translation>время кодирования: %1 с</translation>
    </message>
    <message>
        <source>copied without encoding: the picture and the sound</source>
        <translation>скопировано без перекодирования: изображение и звук</translation>
    </message>
    <message>
        <source>copied without encoding: the picture</source>
        <translation>скопировано без перекодирования: изображение</translation>
    </message>
    <message>
        <source>copied without encoding: the sound</source>
        <translation>скопировано без перекодирования: звук</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>пропущено: %1</translation>
    </message>
</context>
<context>
    <name>TSessionKeeper</name>
    <message>
        <source>Quelvid did not close properly the last time it ran. </source>
        <translation>В прошлый раз Quelvid был закрыт неправильно. </translation>
    </message>
    <message numerus="yes">
        <source>Its list of %n file is back, and all of them were converted.</source>
        <translation>
            <numerusform>Его список из %n файла восстановлен, и все файлы уже конвертированы.</numerusform>
            <numerusform>Его список из %n файлов восстановлен, и все файлы уже конвертированы.</numerusform>
            <numerusform>Его список из %n файлов восстановлен, и все файлы уже конвертированы.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list of %n files is back, and all of them were converted.</source>
        <translation>
            <numerusform>Его список из %n файла восстановлен, и все файлы уже конвертированы.</numerusform>
            <numerusform>Его список из %n файлов восстановлен, и все файлы уже конвертированы.</numerusform>
            <numerusform>Его список из %n файлов восстановлен, и все файлы уже конвертированы.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n file is left to convert, and Convert goes on with it.</source>
        <translation>
            <numerusform>Список восстановлен: осталось конвертировать %1 из %n файла, и «Старт» продолжит с этого места.</numerusform>
            <numerusform>Список восстановлен: осталось конвертировать %1 из %n файлов, и «Старт» продолжит с этого места.</numerusform>
            <numerusform>Список восстановлен: осталось конвертировать %1 из %n файлов, и «Старт» продолжит с этого места.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n files is left to convert, and Convert goes on with it.</source>
        <translation>
            <numerusform>Список восстановлен: осталось конвертировать %1 из %n файла, и «Старт» продолжит с этого места.</numerusform>
            <numerusform>Список восстановлен: осталось конвертировать %1 из %n файлов, и «Старт» продолжит с этого места.</numerusform>
            <numerusform>Список восстановлен: осталось конвертировать %1 из %n файлов, и «Старт» продолжит с этого места.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n files are left to convert, and Convert goes on with them.</source>
        <translation>
            <numerusform>Список восстановлен: осталось конвертировать %1 из %n файла, и «Старт» продолжит с этого места.</numerusform>
            <numerusform>Список восстановлен: осталось конвертировать %1 из %n файлов, и «Старт» продолжит с этого места.</numerusform>
            <numerusform>Список восстановлен: осталось конвертировать %1 из %n файлов, и «Старт» продолжит с этого места.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were left as they are: they are not the partial outputs that Quelvid made before it was cut off.</source>
        <translation>Эти файлы оставлены как есть: это не те неполные результаты, которые Quelvid создал перед аварийным завершением.</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>the running Quelvid window did not take the files (%1)</source>
        <translation>открытое окно Quelvid не приняло файлы (%1)</translation>
    </message>
    <message>
        <source>no private folder for the socket</source>
        <translation>нет личной папки для сокета</translation>
    </message>
</context>
<context>
    <name>TTreeManager</name>
    <message>
        <source>converting %1</source>
        <translation>конвертируется: %1</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>конвертируется</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>конвертирован</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>ошибка: %1</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>ожидает</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>unknown format</source>
        <translation>неизвестный формат</translation>
    </message>
    <message>
        <source>%1, to %2</source>
        <translation>%1, в %2</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>уже есть</translation>
    </message>
</context>
<context>
    <name>TUIHook</name>
    <message>
        <source>Ruxo File List File (*.rfl)|*.rfl</source>
        <translation>Файл списка Ruxo (*.rfl)|*.rfl</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Автоматически</translation>
    </message>
    <message>
        <source>as many at once as converts fastest</source>
        <translation>столько одновременно, сколько быстрее всего</translation>
    </message>
    <message>
        <source>&amp;1 at a time</source>
        <translation>По &amp;1</translation>
    </message>
    <message>
        <source>one file after another</source>
        <translation>один файл за другим</translation>
    </message>
    <message>
        <source>&amp;%1 at once</source>
        <translation>&amp;%1 одновременно</translation>
    </message>
    <message>
        <source>%1 at once</source>
        <translation>%1 одновременно</translation>
    </message>
    <message numerus="yes">
        <source>%n files side by side</source>
        <translation>
            <numerusform>%n файл параллельно</numerusform>
            <numerusform>%n файла параллельно</numerusform>
            <numerusform>%n файлов параллельно</numerusform>
        </translation>
    </message>
    <message>
        <source>These folders could not be read; their files are left out:</source>
        <translation>Не удалось прочитать эти папки; их файлы пропущены:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no video or sound files.</source>
        <translation>В папке «%1» нет видео- и аудиофайлов.</translation>
    </message>
    <message>
        <source>Make a &amp;new name</source>
        <translation>Дать &amp;новое имя</translation>
    </message>
    <message>
        <source>keep the file that is there; the new one takes the next free name</source>
        <translation>оставить существующий файл; новый получит следующее свободное имя</translation>
    </message>
    <message>
        <source>&amp;Skip the file</source>
        <translation>&amp;Пропустить файл</translation>
    </message>
    <message>
        <source>a complete file there means the item is done</source>
        <translation>готовый файл на этом месте означает, что элемент выполнен</translation>
    </message>
    <message>
        <source>&amp;Replace it</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>the new file replaces the old one once it is complete</source>
        <translation>новый файл заменит старый, когда будет готов</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Looking for video and sound files in &quot;%1&quot;
%2 found in %3 folders</source>
        <translation>Поиск видео- и звуковых файлов в «%1»
найдено %2 в %3 папках</translation>
    </message>
    <message>
        <source>All Supported Formats</source>
        <translation>Все поддерживаемые форматы</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Аудиофайлы</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>No program on this computer opens web pages. The address is:
%1</source>
        <translation>На этом компьютере нет программы, открывающей веб-страницы. Адрес:
%1</translation>
    </message>
    <message>
        <source>No program on this computer opens folders. The folder is:
%1</source>
        <translation>На этом компьютере нет программы, открывающей папки. Папка:
%1</translation>
    </message>
</context>
<context>
    <name>TaddDlg</name>
    <message>
        <source>Add Files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>file count: %1</source>
        <translation>число файлов: %1</translation>
    </message>
    <message>
        <source>Ready to go...click OK</source>
        <translation>Всё готово... нажмите OK</translation>
    </message>
    <message>
        <source>Cancel the operation...click Cancel</source>
        <translation>Отменить операцию... нажмите «Отмена»</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>формат: %1</translation>
    </message>
    <message>
        <source>save to: %1</source>
        <translation>сохранить в: %1</translation>
    </message>
    <message>
        <source>use global path</source>
        <translation>папка по умолчанию</translation>
    </message>
    <message>
        <source>beside each original</source>
        <translation>рядом с оригиналом</translation>
    </message>
    <message>
        <source>convert each file into its own folder, next to the original</source>
        <translation>конвертировать каждый файл в его собственную папку, рядом с оригиналом</translation>
    </message>
    <message>
        <source>save to: beside each original</source>
        <translation>сохранить: рядом с оригиналом</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, finished %1 of %2</source>
        <translation>
            <numerusform>%n файл, готово %1 из %2</numerusform>
            <numerusform>%n файла, готово %1 из %2</numerusform>
            <numerusform>%n файлов, готово %1 из %2</numerusform>
        </translation>
    </message>
    <message>
        <source>timestamp: </source>
        <translation>время: </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, осталось около %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Congratulations, works done!</source>
        <translation>Поздравляем, всё готово!</translation>
    </message>
    <message>
        <source>No file was converted: the encoder could not be started (tried %1).</source>
        <translation>Ни один файл не конвертирован: не удалось запустить кодировщик (пробовали %1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file converted. %2 failed: hover over a red row to see why.</source>
        <translation>
            <numerusform>Конвертировано %1 из %n файла. С ошибкой: %2 — наведите указатель на красную строку, чтобы узнать причину.</numerusform>
            <numerusform>Конвертировано %1 из %n файлов. С ошибкой: %2 — наведите указатель на красную строку, чтобы узнать причину.</numerusform>
            <numerusform>Конвертировано %1 из %n файлов. С ошибкой: %2 — наведите указатель на красную строку, чтобы узнать причину.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files converted. %2 failed: hover over a red row to see why.</source>
        <translation>
            <numerusform>Конвертировано %1 из %n файла. С ошибкой: %2 — наведите указатель на красную строку, чтобы узнать причину.</numerusform>
            <numerusform>Конвертировано %1 из %n файлов. С ошибкой: %2 — наведите указатель на красную строку, чтобы узнать причину.</numerusform>
            <numerusform>Конвертировано %1 из %n файлов. С ошибкой: %2 — наведите указатель на красную строку, чтобы узнать причину.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n file converted.</source>
        <translation>
            <numerusform>Остановлено: конвертировано %1 из %n файла.</numerusform>
            <numerusform>Остановлено: конвертировано %1 из %n файлов.</numerusform>
            <numerusform>Остановлено: конвертировано %1 из %n файлов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted.</source>
        <translation>
            <numerusform>Остановлено: конвертировано %1 из %n файла.</numerusform>
            <numerusform>Остановлено: конвертировано %1 из %n файлов.</numerusform>
            <numerusform>Остановлено: конвертировано %1 из %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>System Error.  Code: %1.
%2</source>
        <translation>Системная ошибка.  Код: %1.
%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already there, complete, and was not converted again.</source>
        <translation>
            <numerusform>%n файл уже был готов и не конвертировался повторно.</numerusform>
            <numerusform>%n файла уже были готовы и не конвертировались повторно.</numerusform>
            <numerusform>%n файлов уже были готовы и не конвертировались повторно.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already there, complete, and were not converted again.</source>
        <translation>
            <numerusform>%n файл уже был готов и не конвертировался повторно.</numerusform>
            <numerusform>%n файла уже были готовы и не конвертировались повторно.</numerusform>
            <numerusform>%n файлов уже были готовы и не конвертировались повторно.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TmainDlg</name>
    <message>
        <source>add video files</source>
        <translation>добавить видеофайлы</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>проверить обновления</translation>
    </message>
    <message>
        <source>start converting</source>
        <translation>начать конвертацию</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Старт</translation>
    </message>
    <message>
        <source>timestamp: 00:00:00</source>
        <translation>время: 00:00:00</translation>
    </message>
    <message>
        <source>stop converting</source>
        <translation>остановить конвертацию</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>С&amp;топ</translation>
    </message>
    <message>
        <source>online support</source>
        <translation>поддержка в интернете</translation>
    </message>
    <message>
        <source>S&amp;upport</source>
        <translation>&amp;Помощь</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Импорт</translation>
    </message>
    <message>
        <source>load list from a disk file</source>
        <translation>загрузить список из файла</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>save list to a disk file</source>
        <translation>сохранить список в файл</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>0 files finished 0 of 0</source>
        <translation>0 файлов, готово 0 из 0</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>delete selected item</source>
        <translation>удалить выбранный элемент</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>clear all items</source>
        <translation>удалить все элементы</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Свойства</translation>
    </message>
    <message>
        <source>show properties</source>
        <translation>показать свойства</translation>
    </message>
    <message>
        <source>&amp;Open output folder</source>
        <translation>Открыть &amp;выходную папку</translation>
    </message>
    <message>
        <source>open the folder of the output</source>
        <translation>открыть папку с результатом</translation>
    </message>
    <message>
        <source>Show output &amp;file</source>
        <translation>Показать &amp;файл результата</translation>
    </message>
    <message>
        <source>show the converted file</source>
        <translation>показать конвертированный файл</translation>
    </message>
    <message>
        <source>&amp;Simultaneous conversions</source>
        <translation>&amp;Параллельная конвертация</translation>
    </message>
    <message>
        <source>how many files convert at once</source>
        <translation>сколько файлов конвертировать одновременно</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Общий прогресс</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Файлы для конвертации</translation>
    </message>
    <message>
        <source>pause converting</source>
        <translation>приостановить конвертацию</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Па&amp;уза</translation>
    </message>
    <message>
        <source>&amp;Add folder…</source>
        <translation>&amp;Добавить папку…</translation>
    </message>
    <message>
        <source>add every video in a folder and its subfolders</source>
        <translation>добавить все видео из папки и её подпапок</translation>
    </message>
    <message>
        <source>&amp;When the converted file exists</source>
        <translation>&amp;Если файл уже существует</translation>
    </message>
    <message>
        <source>what to do when a file of the output&apos;s name is already there</source>
        <translation>что делать, если файл с именем результата уже существует</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Дальше</translation>
    </message>
    <message>
        <source>resume converting</source>
        <translation>продолжить конвертацию</translation>
    </message>
    <message>
        <source>&amp;Copy what already fits (faster, no loss of quality)</source>
        <translation>&amp;Копировать то, что уже подходит (быстрее, без потери качества)</translation>
    </message>
    <message>
        <source>sound and picture that already are what the format makes are copied, not encoded again</source>
        <translation>звук и изображение, уже соответствующие формату, копируются без перекодирования</translation>
    </message>
</context>
</TS>
