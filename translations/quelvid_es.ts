<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>quelvid: cannot find the program&apos;s own folder: %1
</source>
        <translation>quelvid: no se encuentra la carpeta del programa: %1
</translation>
    </message>
    <message>
        <source>quelvid: cannot start %1: %2
</source>
        <translation>quelvid: no se puede iniciar %1: %2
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
        <translation>quelvid: los siguientes inicios abrirán su propia ventana: %1
</translation>
    </message>
    <message>
        <source>quelvid: the list is not kept in %1 (another Quelvid window uses it, or it cannot be written)
</source>
        <translation>quelvid: la lista no se guarda en %1 (otra ventana de Quelvid la usa, o no se puede escribir)
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>Usage: quelvid [--help] [--version] [--] [FILE | FOLDER]...
       quelvid --convert [OPTION...] (LIST.rfl | FILE | FOLDER)...
       quelvid --list-formats
</source>
        <translation>Uso: quelvid [--help] [--version] [--] [FILE | FOLDER]...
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
Quelvid convierte una lista de vídeos con ffmpeg, un archivo tras otro.

Los archivos de la línea de órdenes se abren en la ventana de Quelvid en marcha,
o en una nueva si no hay ninguna: los archivos de lista (.rfl) se importan en el
orden dado, y cualquier otro archivo se ofrece en el diálogo Añadir archivos.
Una carpeta equivale a todos los archivos de vídeo y audio que hay en ella y en
sus subcarpetas, que se convierten en las mismas subcarpetas dentro de la
carpeta de salida elegida.

Opciones:
  -h, --help     mostrar esta ayuda y salir
  -v, --version  mostrar la versión y salir
  --             tratar cada argumento posterior como nombre de archivo

Sin ventana (scripts, servidores, lotes; ver quelvid --convert --help):
  --convert      convertir los archivos de lista y archivos dados, mostrar el
                 progreso y salir con un estado que un script puede usar
  --list-formats mostrar los formatos, por número y nombre
</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>quelvid: the format list cannot be read: </source>
        <translation>quelvid: no se puede leer la lista de formatos: </translation>
    </message>
    <message>
        <source>quelvid: unknown format &apos;%1&apos; (quelvid --list-formats lists them)</source>
        <translation>quelvid: formato desconocido «%1» (quelvid --list-formats los muestra)</translation>
    </message>
    <message>
        <source>  |  %1 at once</source>
        <translation>  |  %1 a la vez</translation>
    </message>
    <message>
        <source>%1  |  %2 converted, %3 failed  |  %4</source>
        <translation>%1  |  %2 convertidos, %3 fallidos  |  %4</translation>
    </message>
    <message>
        <source>%1 converted %2 -&gt; %3 (%4 s)</source>
        <translation>%1 convertido: %2 -&gt; %3 (%4 s)</translation>
    </message>
    <message>
        <source>%1 stopped %2: %3</source>
        <translation>%1 detenido: %2: %3</translation>
    </message>
    <message>
        <source>%1 failed %2: %3</source>
        <translation>%1 fallido: %2: %3</translation>
    </message>
    <message>
        <source>quelvid: stopping: the running encoders are asked to end</source>
        <translation>quelvid: deteniendo: se pide a los codificadores en marcha que terminen</translation>
    </message>
    <message>
        <source>%1 converting %2</source>
        <translation>%1 convirtiendo %2</translation>
    </message>
    <message>
        <source>quelvid: %1 converted, %2 failed</source>
        <translation>quelvid: %1 convertidos, %2 fallidos</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, %1 detenidos</translation>
    </message>
    <message>
        <source>, %1 not started; elapsed %2</source>
        <translation>, %1 sin empezar; tiempo %2</translation>
    </message>
    <message>
        <source>quelvid: %1</source>
        <translation>quelvid: %1</translation>
    </message>
    <message>
        <source>quelvid: the output &quot;%1&quot; is not a folder</source>
        <translation>quelvid: la salida «%1» no es una carpeta</translation>
    </message>
    <message>
        <source>quelvid: the folder &quot;%1&quot; cannot be read (%2); its files are left out</source>
        <translation>quelvid: no se puede leer la carpeta «%1» (%2); se omiten sus archivos</translation>
    </message>
    <message>
        <source>quelvid: the folder &quot;%1&quot; holds no video or sound files</source>
        <translation>quelvid: la carpeta «%1» no contiene archivos de vídeo ni de audio</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>quelvid: the report &quot;%1&quot; cannot be written: %2; stopping</source>
        <translation>quelvid: no se puede escribir el informe «%1»: %2; deteniendo</translation>
    </message>
    <message>
        <source>quelvid: finishing the running files; no further file will start (SIGUSR1)</source>
        <translation>quelvid: terminando los archivos en curso; no se empezará ningún otro (SIGUSR1)</translation>
    </message>
    <message>
        <source>%1 skipped %2: %3 is already there</source>
        <translation>%1 omitido: %2: %3 ya existe</translation>
    </message>
    <message>
        <source>quelvid: stopped at once: the orderly end took too long
</source>
        <translation>quelvid: detenido de inmediato: el cierre ordenado tardó demasiado
</translation>
    </message>
    <message>
        <source>quelvid: paused</source>
        <translation>quelvid: en pausa</translation>
    </message>
    <message>
        <source>quelvid: going on</source>
        <translation>quelvid: continuando</translation>
    </message>
    <message>
        <source>quelvid: finished the running files and started no more (SIGUSR1): %1 not started</source>
        <translation>quelvid: terminados los archivos en curso, sin empezar más (SIGUSR1): %1 sin empezar</translation>
    </message>
    <message>
        <source>, %1 already there</source>
        <translation>, %1 ya existían</translation>
    </message>
    <message>
        <source>the report &quot;%1&quot; is not a regular file (a FIFO, socket or device); give the name of a file</source>
        <translation>el informe «%1» no es un archivo normal (es un FIFO, socket o dispositivo); indique el nombre de un archivo</translation>
    </message>
    <message>
        <source>quelvid: the report &quot;%1&quot; is the input &quot;%2&quot;; give the report a name of its own</source>
        <translation>quelvid: el informe «%1» es la entrada «%2»; dé al informe un nombre propio</translation>
    </message>
    <message>
        <source>it took only part of a line</source>
        <translation>solo recibió parte de una línea</translation>
    </message>
    <message>
        <source>no format list found (looked for %1 and %2)</source>
        <translation>no se encontró ninguna lista de formatos (se buscó en %1 y %2)</translation>
    </message>
    <message>
        <source>quelvid: format %1: %2</source>
        <translation>quelvid: formato %1: %2</translation>
    </message>
    <message>
        <source>quelvid: the format &apos;%1&apos; matches several; give one of them by its number or name:</source>
        <translation>quelvid: el formato «%1» coincide con varios; indique uno de ellos por su número o su nombre:</translation>
    </message>
    <message>
        <source>quelvid: the output folder &quot;%1&quot; cannot be made: %2</source>
        <translation>quelvid: no se puede crear la carpeta de salida «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>option &apos;--format&apos; needs a format number or name</source>
        <translation>la opción «--format» necesita un número o un nombre de formato</translation>
    </message>
    <message>
        <source>option &apos;--output&apos; needs a folder</source>
        <translation>la opción «--output» necesita una carpeta</translation>
    </message>
    <message>
        <source>option &apos;--report&apos; needs a file name</source>
        <translation>la opción «--report» necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>option &apos;--jobs&apos; needs a number or &apos;auto&apos;</source>
        <translation>la opción «--jobs» necesita un número o «auto»</translation>
    </message>
    <message>
        <source>bad --jobs &apos;%1&apos;: give auto or a number from 1 to %2</source>
        <translation>--jobs «%1» incorrecto: indique auto o un número de 1 a %2</translation>
    </message>
    <message>
        <source>option &apos;--shard&apos; needs a value I/N</source>
        <translation>la opción «--shard» necesita un valor I/N</translation>
    </message>
    <message>
        <source>bad --shard &apos;%1&apos;: give I/N with 0 &lt;= I &lt; N</source>
        <translation>--shard «%1» incorrecto: indique I/N con 0 &lt;= I &lt; N</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>--convert and --list-formats do not go together</source>
        <translation>--convert y --list-formats no van juntos</translation>
    </message>
    <message>
        <source>give --convert or --list-formats</source>
        <translation>indique --convert o --list-formats</translation>
    </message>
    <message>
        <source>--list-formats takes no other options or files</source>
        <translation>--list-formats no admite otras opciones ni archivos</translation>
    </message>
    <message>
        <source>no list file or file to convert</source>
        <translation>ningún archivo de lista ni archivo para convertir</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list file (.rfl): give its format with --format</source>
        <translation>«%1» no es un archivo de lista (.rfl): indique su formato con --format</translation>
    </message>
    <message>
        <source>bad --existing &apos;%1&apos;: give rename, skip or replace</source>
        <translation>--existing «%1» incorrecto: indique rename, skip o replace</translation>
    </message>
    <message>
        <source>--output and --output-beside do not go together</source>
        <translation>--output y --output-beside no van juntos</translation>
    </message>
    <message>
        <source>bad --copy &apos;%1&apos;: give yes or no</source>
        <translation>--copy «%1» incorrecto: indique yes o no</translation>
    </message>
    <message>
        <source>Usage: quelvid --convert [--format N|NAME] [--output DIR] [--jobs N|auto] [--shard I/N]
                         [--existing rename|skip|replace] [--copy yes|no] [--report FILE]
                         [--quiet] [--output-beside] (LIST.rfl | FILE | FOLDER)...
       quelvid --list-formats
</source>
        <translation>Uso: quelvid --convert [--format N|NAME] [--output DIR] [--jobs N|auto] [--shard I/N]
                       [--existing rename|skip|replace] [--copy yes|no] [--report FILE]
                       [--quiet] [--output-beside] (LIST.rfl | FILE | FOLDER)...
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
Convierte sin ventana: cada fila de los archivos de lista, y cada otro archivo dado, se
convierte con ffmpeg, en el orden de la lista y por omisión varios a la vez (ver --jobs),
con los mismos formatos, nombres de salida y motivos de fallo que la ventana de Quelvid.
Una carpeta equivale a todos los archivos de vídeo y audio que hay en ella y en sus
subcarpetas (salvo las ocultas), convertidos en las mismas subcarpetas dentro de --output,
o junto a cada original con --output-beside.

  --format N|NAME  el formato de los archivos que no son archivos de lista: su número o su
                   nombre, tal como los muestra --list-formats, una extensión (mp4, webm:
                   el primer formato que la tenga) o una parte de su nombre (h.265), sin
                   distinguir mayúsculas de minúsculas (las filas de un archivo de lista
                   conservan su propio formato y su carpeta)
  --output DIR     dónde se convierten esos archivos (por omisión: la carpeta de salida
                   predeterminada); se crea si no existe; los archivos de una carpeta van a
                   subcarpetas con los mismos nombres dentro de DIR
  --output-beside  convertir cada uno de esos archivos en su propia carpeta, junto al
                   original
  -j, --jobs N|auto  cuántos archivos se convierten a la vez: N, o auto (por omisión, salvo
                   que «Conversiones simultáneas» en la ventana diga otra cosa), que busca
                   la cantidad más rápida para cada codificador mientras se procesa el lote
  --shard I/N      convertir solo las filas cuya posición en toda la entrada es I módulo N,
                   para que N procesos, cada uno con su propio I, se repartan una misma
                   entrada
  --existing rename|skip|replace  cuando ya hay un archivo completo con el nombre de la
                   salida: tomar un nombre nuevo (por omisión, salvo que el ajuste de la
                   ventana diga otra cosa), omitir el elemento, o reemplazar el archivo
                   cuando el nuevo esté completo
  --copy yes|no    copiar el sonido y la imagen que ya son lo que produce el formato en
                   lugar de volver a codificarlos: más rápido, sin pérdida de calidad (por
                   omisión, salvo que el ajuste de la ventana diga otra cosa)
  --report FILE    añadir una línea JSON por elemento cuando este termina (input, output,
                   format, status, seconds, reason, copied); en un elemento convertido,
                   reason nombra las pistas que su formato no pudo contener
  -q, --quiet      mostrar solo los fallos y el resumen

Ctrl+Z (SIGTSTP) pausa los codificadores y luego la orden; fg o bg (SIGCONT) los deja
seguir. SIGUSR1 (kill -USR1) deja terminar los archivos que se están convirtiendo y no
empieza ninguno más.

Estado de salida: 0 todos los elementos convertidos, 1 algún elemento falló o no se empezó
(SIGUSR1), 2 un error de uso (no se ejecutó nada), 3 no pudo empezar nada (sin codificador,
sin lista de formatos, una lista que no se puede leer), 130 o 143 detenido por SIGINT o
SIGTERM (se conservan las salidas hechas hasta entonces).
</translation>
    </message>
</context>
<context>
    <name>InputProbe</name>
    <message>
        <source>a file of this format</source>
        <translation>un archivo de este formato</translation>
    </message>
    <message>
        <source>a .%1 file</source>
        <translation>un archivo .%1</translation>
    </message>
    <message>
        <source>has no sound track to put in %1</source>
        <translation>no tiene pista de sonido para poner en %1</translation>
    </message>
    <message>
        <source>has no picture to put in %1</source>
        <translation>no tiene imagen para poner en %1</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>(unknown format, index %1)</source>
        <translation>(formato desconocido, índice %1)</translation>
    </message>
    <message>
        <source>[File Name]: </source>
        <translation>[Nombre de archivo]: </translation>
    </message>
    <message>
        <source>[format]: </source>
        <translation>[formato]: </translation>
    </message>
    <message>
        <source>[path]: </source>
        <translation>[ruta]: </translation>
    </message>
    <message>
        <source>
[error]: </source>
        <translation>
[error]: </translation>
    </message>
    <message>
        <source>
[progress]: </source>
        <translation>
[progreso]: </translation>
    </message>
    <message>
        <source>
[at once]: %1%2</source>
        <translation>
[a la vez]: %1%2</translation>
    </message>
    <message>
        <source> (Automatic)</source>
        <translation> (Automático)</translation>
    </message>
    <message>
        <source>
[output]: </source>
        <translation>
[salida]: </translation>
    </message>
    <message>
        <source>
[already there]: </source>
        <translation>
[ya existía]: </translation>
    </message>
    <message>
        <source>
[left out]: </source>
        <translation>
[omitido]: </translation>
    </message>
</context>
<context>
    <name>MediaInfo</name>
    <message>
        <source>%1 s</source>
        <extracomment>A length under a minute, in seconds: &quot;40 s&quot;.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A length of whole minutes: &quot;5 min&quot;.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A length in minutes and seconds: &quot;5 min 3 s&quot;.</extracomment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A length of whole hours: &quot;2 h&quot;.</extracomment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A length in hours and minutes: &quot;2 h 10 min&quot;.</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
</context>
<context>
    <name>SimpleXml</name>
    <message>
        <source>Invalid Document: %1</source>
        <translation>Documento no válido: %1</translation>
    </message>
    <message>
        <source>The document is too large</source>
        <translation>El documento es demasiado grande</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>El archivo es demasiado grande</translation>
    </message>
    <message>
        <source>No root element</source>
        <translation>No hay elemento raíz</translation>
    </message>
    <message>
        <source>Unexpected text after the root element</source>
        <translation>Texto inesperado tras el elemento raíz</translation>
    </message>
    <message>
        <source>Unexpected end of file</source>
        <translation>Fin de archivo inesperado</translation>
    </message>
    <message>
        <source>Invalid character in processing instruction</source>
        <translation>Carácter no válido en una instrucción de procesamiento</translation>
    </message>
    <message>
        <source>Invalid character in comment</source>
        <translation>Carácter no válido en un comentario</translation>
    </message>
    <message>
        <source>Unexpected text in file prolog</source>
        <translation>Texto inesperado en el prólogo del archivo</translation>
    </message>
    <message>
        <source>Invalid character in document type declaration</source>
        <translation>Carácter no válido en la declaración de tipo de documento</translation>
    </message>
    <message>
        <source>Invalid start tag</source>
        <translation>Etiqueta de apertura no válida</translation>
    </message>
    <message>
        <source>Invalid element name</source>
        <translation>Nombre de elemento no válido</translation>
    </message>
    <message>
        <source>Invalid attribute</source>
        <translation>Atributo no válido</translation>
    </message>
    <message>
        <source>Invalid character in text</source>
        <translation>Carácter no válido en el texto</translation>
    </message>
    <message>
        <source>Invalid end tag</source>
        <translation>Etiqueta de cierre no válida</translation>
    </message>
    <message>
        <source>End tag does not match start tag</source>
        <translation>La etiqueta de cierre no coincide con la de apertura</translation>
    </message>
    <message>
        <source>Invalid character in CDATA section</source>
        <translation>Carácter no válido en una sección CDATA</translation>
    </message>
    <message>
        <source>Unexpected markup</source>
        <translation>Marcado inesperado</translation>
    </message>
</context>
<context>
    <name>SizeFit</name>
    <message>
        <source>is %1 long; it cannot fit in %2</source>
        <extracomment>Why an input cannot be fitted into a size: &quot;is 2 h 10 min long; it cannot fit in 10 MB&quot;.</extracomment>
        <translation>dura %1; no cabe en %2</translation>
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
        <translation>no se conoce su duración, así que no se puede ajustar a %1</translation>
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
        <translation>pista %1</translation>
    </message>
    <message>
        <source>the %1 sound track was left out: a .%2 file holds one</source>
        <extracomment>%1 is a language (&quot;German&quot;), %2 a file extension.</extracomment>
        <translation>se omitió la pista de sonido en %1: un archivo .%2 solo admite una</translation>
    </message>
    <message>
        <source>the sound track “%1” was left out: a .%2 file holds one</source>
        <translation>se omitió la pista de sonido «%1»: un archivo .%2 solo admite una</translation>
    </message>
    <message>
        <source>sound track %1 was left out: a .%2 file holds one</source>
        <translation>se omitió la pista de sonido %1: un archivo .%2 solo admite una</translation>
    </message>
    <message numerus="yes">
        <source>%n sound tracks were left out (%1): a .%2 file holds one</source>
        <extracomment>%1 lists the tracks (&quot;English, “Commentary”, track 4&quot;), %2 is a file extension.</extracomment>
        <translation>
            <numerusform>se omitió %n pista de sonido (%1): un archivo .%2 solo admite una</numerusform>
            <numerusform>se omitieron %n pistas de sonido (%1): un archivo .%2 solo admite una</numerusform>
        </translation>
    </message>
    <message>
        <source>a second picture stream was left out: the converted file gets one picture</source>
        <translation>se omitió un segundo flujo de imagen: el archivo convertido lleva una sola imagen</translation>
    </message>
    <message numerus="yes">
        <source>%n more picture streams were left out: the converted file gets one picture</source>
        <translation>
            <numerusform>se omitió %n flujo de imagen más: el archivo convertido lleva una sola imagen</numerusform>
            <numerusform>se omitieron %n flujos de imagen más: el archivo convertido lleva una sola imagen</numerusform>
        </translation>
    </message>
    <message>
        <source>the cover picture was left out</source>
        <translation>se omitió la imagen de portada</translation>
    </message>
    <message numerus="yes">
        <source>%n cover pictures were left out</source>
        <translation>
            <numerusform>se omitió %n imagen de portada</numerusform>
            <numerusform>se omitieron %n imágenes de portada</numerusform>
        </translation>
    </message>
    <message>
        <source>the subtitle track cannot go into a .%1 file</source>
        <translation>la pista de subtítulos no cabe en un archivo .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n pista de subtítulos no cabe en un archivo .%1</numerusform>
            <numerusform>%n pistas de subtítulos no caben en un archivo .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the subtitle track was left out: this format takes none</source>
        <translation>se omitió la pista de subtítulos: este formato no admite ninguna</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks were left out: this format takes none</source>
        <translation>
            <numerusform>se omitió %n pista de subtítulos: este formato no admite ninguna</numerusform>
            <numerusform>se omitieron %n pistas de subtítulos: este formato no admite ninguna</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture subtitle track cannot go into a .%1 file</source>
        <translation>la pista de subtítulos en imagen no cabe en un archivo .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n pista de subtítulos en imagen no cabe en un archivo .%1</numerusform>
            <numerusform>%n pistas de subtítulos en imagen no caben en un archivo .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>a subtitle track of a kind a .%1 file cannot hold was left out</source>
        <translation>se omitió una pista de subtítulos de un tipo que un archivo .%1 no admite</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks of a kind a .%1 file cannot hold were left out</source>
        <translation>
            <numerusform>se omitió %n pista de subtítulos de un tipo que un archivo .%1 no admite</numerusform>
            <numerusform>se omitieron %n pistas de subtítulos de un tipo que un archivo .%1 no admite</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached font cannot go into a .%1 file</source>
        <translation>la fuente adjunta no cabe en un archivo .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n attached fonts cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n fuente adjunta no cabe en un archivo .%1</numerusform>
            <numerusform>%n fuentes adjuntas no caben en un archivo .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached file cannot go into a .%1 file</source>
        <translation>el archivo adjunto no cabe en un archivo .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n attached files cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n archivo adjunto no cabe en un archivo .%1</numerusform>
            <numerusform>%n archivos adjuntos no caben en un archivo .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the chapters were left out: a .%1 file cannot hold them</source>
        <translation>se omitieron los capítulos: un archivo .%1 no puede contenerlos</translation>
    </message>
</context>
<context>
    <name>TCommand</name>
    <message>
        <source>Quelvid needs ffmpeg to convert. It looked for %1 and for ffmpeg on the PATH (%2), and found neither. Install ffmpeg (apt install ffmpeg) and try again.</source>
        <translation>Quelvid necesita ffmpeg para convertir. Buscó %1 y ffmpeg en el PATH (%2), y no encontró ninguno. Instale ffmpeg (apt install ffmpeg) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>its format is not in the format list (the list was made with another one)</source>
        <translation>su formato no está en la lista de formatos (la lista se hizo con otra)</translation>
    </message>
    <message>
        <source>stopped; the partial output was kept: %1</source>
        <translation>detenido; se conservó la salida parcial: %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>not finished within %1 s</source>
        <translation>no terminó en %1 s</translation>
    </message>
    <message>
        <source>no output for %1 s</source>
        <translation>sin salida durante %1 s</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>the encoder ended with exit code %1</source>
        <translation>el codificador terminó con el código de salida %1</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>el codificador no escribió nada</translation>
    </message>
    <message>
        <source>the encoder ran out of memory</source>
        <translation>el codificador se quedó sin memoria</translation>
    </message>
    <message>
        <source>the encoder was killed (signal %1)</source>
        <translation>el codificador fue terminado a la fuerza (señal %1)</translation>
    </message>
    <message>
        <source>another program put a file at the output&apos;s name while it was converted; that file was left as it is</source>
        <translation>otro programa puso un archivo con el nombre de la salida durante la conversión; ese archivo se dejó como estaba</translation>
    </message>
    <message>
        <source>came to %1, more than the %2 it has to fit in</source>
        <translation>ocupó %1, más que los %2 en los que debe caber</translation>
    </message>
    <message>
        <source>found no folder for the statistics of its two passes: %1</source>
        <translation>no encontró ninguna carpeta para las estadísticas de sus dos pasadas: %1</translation>
    </message>
</context>
<context>
    <name>TDesktopSession</name>
    <message>
        <source>Converting 1 file</source>
        <translation>Convirtiendo 1 archivo</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Convirtiendo %n archivo</numerusform>
            <numerusform>Convirtiendo %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Abrir carpeta de salida</translation>
    </message>
</context>
<context>
    <name>TFSProgressBar</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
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
        <translation>carpeta de salida (vacía: carpeta predeterminada)</translation>
    </message>
    <message>
        <source>directory select</source>
        <translation>elegir carpeta</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Save Directory</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
</context>
<context>
    <name>TItemDlg</name>
    <message>
        <source>Item Property</source>
        <translation>Propiedades del elemento</translation>
    </message>
    <message>
        <source>Copy &amp;details</source>
        <translation>Copiar &amp;detalles</translation>
    </message>
    <message>
        <source>(format %1 is not in the format list)</source>
        <translation>(el formato %1 no está en la lista de formatos)</translation>
    </message>
    <message>
        <source>file name: %1</source>
        <translation>nombre de archivo: %1</translation>
    </message>
    <message>
        <source>file size: %1 Bytes</source>
        <translation>tamaño del archivo: %1 bytes</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>output: %1</source>
        <translation>salida: %1</translation>
    </message>
    <message>
        <source>encoding time: %1 s</source>
        <translation>tiempo de codificación: %1 s</translation>
    </message>
    <message>
        <source>copied without encoding: the picture and the sound</source>
        <translation>copiado sin codificar: la imagen y el sonido</translation>
    </message>
    <message>
        <source>copied without encoding: the picture</source>
        <translation>copiado sin codificar: la imagen</translation>
    </message>
    <message>
        <source>copied without encoding: the sound</source>
        <translation>copiado sin codificar: el sonido</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>omitido: %1</translation>
    </message>
</context>
<context>
    <name>TSessionKeeper</name>
    <message>
        <source>Quelvid did not close properly the last time it ran. </source>
        <translation>Quelvid no se cerró correctamente la última vez. </translation>
    </message>
    <message numerus="yes">
        <source>Its list of %n file is back, and all of them were converted.</source>
        <translation>
            <numerusform>Su lista de %n archivo ha vuelto, y ya estaba todo convertido.</numerusform>
            <numerusform>Su lista de %n archivos ha vuelto, y ya estaba todo convertido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list of %n files is back, and all of them were converted.</source>
        <translation>
            <numerusform>Su lista de %n archivo ha vuelto, y ya estaba todo convertido.</numerusform>
            <numerusform>Su lista de %n archivos ha vuelto, y ya estaba todo convertido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n file is left to convert, and Convert goes on with it.</source>
        <translation>
            <numerusform>Su lista ha vuelto: queda %1 de %n archivo por convertir, y Convertir sigue con él.</numerusform>
            <numerusform>Su lista ha vuelto: queda %1 de %n archivos por convertir, y Convertir sigue con él.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n files is left to convert, and Convert goes on with it.</source>
        <translation>
            <numerusform>Su lista ha vuelto: queda %1 de %n archivo por convertir, y Convertir sigue con él.</numerusform>
            <numerusform>Su lista ha vuelto: queda %1 de %n archivos por convertir, y Convertir sigue con él.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n files are left to convert, and Convert goes on with them.</source>
        <translation>
            <numerusform>Su lista ha vuelto: quedan %1 de %n archivo por convertir, y Convertir sigue con ellos.</numerusform>
            <numerusform>Su lista ha vuelto: quedan %1 de %n archivos por convertir, y Convertir sigue con ellos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were left as they are: they are not the partial outputs that Quelvid made before it was cut off.</source>
        <translation>Estos archivos se dejaron como estaban: no son las salidas parciales que Quelvid creó antes de interrumpirse.</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>the running Quelvid window did not take the files (%1)</source>
        <translation>la ventana de Quelvid abierta no aceptó los archivos (%1)</translation>
    </message>
    <message>
        <source>no private folder for the socket</source>
        <translation>no hay carpeta privada para el socket</translation>
    </message>
</context>
<context>
    <name>TTreeManager</name>
    <message>
        <source>converting %1</source>
        <translation>convirtiendo %1</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>convirtiendo</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>convertido</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>error</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>unknown format</source>
        <translation>formato desconocido</translation>
    </message>
    <message>
        <source>%1, to %2</source>
        <translation>%1, a %2</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>ya existía</translation>
    </message>
</context>
<context>
    <name>TUIHook</name>
    <message>
        <source>Ruxo File List File (*.rfl)|*.rfl</source>
        <translation>Archivo de lista Ruxo (*.rfl)|*.rfl</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automático</translation>
    </message>
    <message>
        <source>as many at once as converts fastest</source>
        <translation>tantos a la vez como convierta más rápido</translation>
    </message>
    <message>
        <source>&amp;1 at a time</source>
        <translation>&amp;1 a la vez</translation>
    </message>
    <message>
        <source>one file after another</source>
        <translation>un archivo tras otro</translation>
    </message>
    <message>
        <source>&amp;%1 at once</source>
        <translation>&amp;%1 a la vez</translation>
    </message>
    <message>
        <source>%1 at once</source>
        <translation>%1 a la vez</translation>
    </message>
    <message numerus="yes">
        <source>%n files side by side</source>
        <translation>
            <numerusform>%n archivo en paralelo</numerusform>
            <numerusform>%n archivos en paralelo</numerusform>
        </translation>
    </message>
    <message>
        <source>These folders could not be read; their files are left out:</source>
        <translation>No se pudieron leer estas carpetas; se omiten sus archivos:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no video or sound files.</source>
        <translation>La carpeta «%1» no contiene archivos de vídeo ni de audio.</translation>
    </message>
    <message>
        <source>Make a &amp;new name</source>
        <translation>Crear un &amp;nombre nuevo</translation>
    </message>
    <message>
        <source>keep the file that is there; the new one takes the next free name</source>
        <translation>conservar el archivo existente; el nuevo toma el siguiente nombre libre</translation>
    </message>
    <message>
        <source>&amp;Skip the file</source>
        <translation>&amp;Omitir el archivo</translation>
    </message>
    <message>
        <source>a complete file there means the item is done</source>
        <translation>si ya hay un archivo completo, el elemento está hecho</translation>
    </message>
    <message>
        <source>&amp;Replace it</source>
        <translation>&amp;Reemplazarlo</translation>
    </message>
    <message>
        <source>the new file replaces the old one once it is complete</source>
        <translation>el archivo nuevo reemplaza al antiguo cuando está completo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Looking for video and sound files in &quot;%1&quot;
%2 found in %3 folders</source>
        <translation>Buscando archivos de vídeo y sonido en «%1»
%2 encontrados en %3 carpetas</translation>
    </message>
    <message>
        <source>All Supported Formats</source>
        <translation>Todos los formatos compatibles</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Archivos de audio</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>No program on this computer opens web pages. The address is:
%1</source>
        <translation>Ningún programa de este equipo abre páginas web. La dirección es:
%1</translation>
    </message>
    <message>
        <source>No program on this computer opens folders. The folder is:
%1</source>
        <translation>Ningún programa de este equipo abre carpetas. La carpeta es:
%1</translation>
    </message>
</context>
<context>
    <name>TaddDlg</name>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>file count: %1</source>
        <translation>número de archivos: %1</translation>
    </message>
    <message>
        <source>Ready to go...click OK</source>
        <translation>Listo... pulse Aceptar</translation>
    </message>
    <message>
        <source>Cancel the operation...click Cancel</source>
        <translation>Cancelar la operación... pulse Cancelar</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>formato: %1</translation>
    </message>
    <message>
        <source>save to: %1</source>
        <translation>guardar en: %1</translation>
    </message>
    <message>
        <source>use global path</source>
        <translation>carpeta predeterminada</translation>
    </message>
    <message>
        <source>beside each original</source>
        <translation>junto a cada original</translation>
    </message>
    <message>
        <source>convert each file into its own folder, next to the original</source>
        <translation>convertir cada archivo en su propia carpeta, junto al original</translation>
    </message>
    <message>
        <source>save to: beside each original</source>
        <translation>guardar: junto a cada original</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, finished %1 of %2</source>
        <translation>
            <numerusform>%n archivo, %1 de %2 listos</numerusform>
            <numerusform>%n archivos, %1 de %2 listos</numerusform>
        </translation>
    </message>
    <message>
        <source>timestamp: </source>
        <translation>tiempo: </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, quedan unos %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Congratulations, works done!</source>
        <translation>¡Enhorabuena, todo convertido!</translation>
    </message>
    <message>
        <source>No file was converted: the encoder could not be started (tried %1).</source>
        <translation>No se convirtió ningún archivo: no se pudo iniciar el codificador (se intentó %1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file converted. %2 failed: hover over a red row to see why.</source>
        <translation>
            <numerusform>%1 de %n archivo convertido. %2 fallidos: pase el ratón sobre una fila roja para ver el motivo.</numerusform>
            <numerusform>%1 de %n archivos convertidos. %2 fallidos: pase el ratón sobre una fila roja para ver el motivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files converted. %2 failed: hover over a red row to see why.</source>
        <translation>
            <numerusform>%1 de %n archivo convertido. %2 fallidos: pase el ratón sobre una fila roja para ver el motivo.</numerusform>
            <numerusform>%1 de %n archivos convertidos. %2 fallidos: pase el ratón sobre una fila roja para ver el motivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n file converted.</source>
        <translation>
            <numerusform>Detenido: %1 de %n archivo convertido.</numerusform>
            <numerusform>Detenido: %1 de %n archivos convertidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted.</source>
        <translation>
            <numerusform>Detenido: %1 de %n archivo convertido.</numerusform>
            <numerusform>Detenido: %1 de %n archivos convertidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>System Error.  Code: %1.
%2</source>
        <translation>Error del sistema.  Código: %1.
%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already there, complete, and was not converted again.</source>
        <translation>
            <numerusform>%n archivo ya estaba completo y no se volvió a convertir.</numerusform>
            <numerusform>%n archivos ya estaban completos y no se volvieron a convertir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already there, complete, and were not converted again.</source>
        <translation>
            <numerusform>%n archivo ya estaba completo y no se volvió a convertir.</numerusform>
            <numerusform>%n archivos ya estaban completos y no se volvieron a convertir.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TmainDlg</name>
    <message>
        <source>add video files</source>
        <translation>añadir archivos de vídeo</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>buscar actualizaciones</translation>
    </message>
    <message>
        <source>start converting</source>
        <translation>empezar a convertir</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Convertir</translation>
    </message>
    <message>
        <source>timestamp: 00:00:00</source>
        <translation>tiempo: 00:00:00</translation>
    </message>
    <message>
        <source>stop converting</source>
        <translation>detener la conversión</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>online support</source>
        <translation>soporte en línea</translation>
    </message>
    <message>
        <source>S&amp;upport</source>
        <translation>So&amp;porte</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>load list from a disk file</source>
        <translation>cargar la lista desde un archivo</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>save list to a disk file</source>
        <translation>guardar la lista en un archivo</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>0 files finished 0 of 0</source>
        <translation>0 archivos, 0 de 0 listos</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>delete selected item</source>
        <translation>eliminar el elemento seleccionado</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>clear all items</source>
        <translation>quitar todos los elementos</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propiedades</translation>
    </message>
    <message>
        <source>show properties</source>
        <translation>mostrar propiedades</translation>
    </message>
    <message>
        <source>&amp;Open output folder</source>
        <translation>&amp;Abrir carpeta de salida</translation>
    </message>
    <message>
        <source>open the folder of the output</source>
        <translation>abrir la carpeta de la salida</translation>
    </message>
    <message>
        <source>Show output &amp;file</source>
        <translation>Mostrar arc&amp;hivo de salida</translation>
    </message>
    <message>
        <source>show the converted file</source>
        <translation>mostrar el archivo convertido</translation>
    </message>
    <message>
        <source>&amp;Simultaneous conversions</source>
        <translation>Conversiones &amp;simultáneas</translation>
    </message>
    <message>
        <source>how many files convert at once</source>
        <translation>cuántos archivos se convierten a la vez</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progreso total</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Archivos para convertir</translation>
    </message>
    <message>
        <source>pause converting</source>
        <translation>pausar la conversión</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>&amp;Add folder…</source>
        <translation>Añadir &amp;carpeta…</translation>
    </message>
    <message>
        <source>add every video in a folder and its subfolders</source>
        <translation>añadir todos los vídeos de una carpeta y sus subcarpetas</translation>
    </message>
    <message>
        <source>&amp;When the converted file exists</source>
        <translation>Si el archivo &amp;ya existe</translation>
    </message>
    <message>
        <source>what to do when a file of the output&apos;s name is already there</source>
        <translation>qué hacer cuando ya existe un archivo con el nombre de la salida</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>resume converting</source>
        <translation>reanudar la conversión</translation>
    </message>
    <message>
        <source>&amp;Copy what already fits (faster, no loss of quality)</source>
        <translation>Copia&amp;r lo que ya es compatible (más rápido, sin pérdida de calidad)</translation>
    </message>
    <message>
        <source>sound and picture that already are what the format makes are copied, not encoded again</source>
        <translation>el sonido y la imagen que ya están en el formato de salida se copian sin volver a codificar</translation>
    </message>
</context>
</TS>
