<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>quelvid: cannot find the program&apos;s own folder: %1
</source>
        <translation>quelvid: der Ordner des Programms ist nicht zu finden: %1
</translation>
    </message>
    <message>
        <source>quelvid: cannot start %1: %2
</source>
        <translation>quelvid: %1 kann nicht gestartet werden: %2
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
        <translation>quelvid: spätere Starts öffnen ein eigenes Fenster: %1
</translation>
    </message>
    <message>
        <source>quelvid: the list is not kept in %1 (another Quelvid window uses it, or it cannot be written)
</source>
        <translation>quelvid: die Liste wird nicht in %1 aufbewahrt (ein anderes Quelvid-Fenster nutzt den Ordner, oder er ist nicht beschreibbar)
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>Usage: quelvid [--help] [--version] [--] [FILE | FOLDER]...
       quelvid --convert [OPTION...] (LIST.rfl | FILE | FOLDER)...
       quelvid --list-formats
</source>
        <translation>Aufruf: quelvid [--help] [--version] [--] [FILE | FOLDER]...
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
Quelvid wandelt eine Liste von Videos mit ffmpeg um, Datei für Datei.

Dateien auf der Befehlszeile öffnen sich im laufenden Quelvid-Fenster, oder in
einem neuen, wenn keines läuft: Listendateien (.rfl) werden in der gegebenen
Reihenfolge importiert, alle anderen Dateien bietet „Dateien hinzufügen“ an. Ein
Ordner steht für alle Video- und Audiodateien darin und in seinen Unterordnern,
die in dieselben Unterordner unterhalb des gewählten Zielordners umgewandelt
werden.

Optionen:
  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden
  --             alle folgenden Argumente als Dateinamen nehmen

Ohne Fenster (Skripte, Server, Batch-Systeme; siehe quelvid --convert --help):
  --convert      die angegebenen Listendateien und Dateien umwandeln, den
                 Fortschritt ausgeben und mit einem Status enden, auf den ein
                 Skript reagieren kann
  --list-formats die Formate ausgeben, mit Nummer und Name
</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>quelvid: the format list cannot be read: </source>
        <translation>quelvid: die Formatliste kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>quelvid: unknown format &apos;%1&apos; (quelvid --list-formats lists them)</source>
        <translation>quelvid: unbekanntes Format „%1“ (quelvid --list-formats zeigt alle)</translation>
    </message>
    <message>
        <source>  |  %1 at once</source>
        <translation>  |  %1 gleichzeitig</translation>
    </message>
    <message>
        <source>%1  |  %2 converted, %3 failed  |  %4</source>
        <translation>%1  |  %2 umgewandelt, %3 fehlgeschlagen  |  %4</translation>
    </message>
    <message>
        <source>%1 converted %2 -&gt; %3 (%4 s)</source>
        <translation>%1 umgewandelt: %2 -&gt; %3 (%4 s)</translation>
    </message>
    <message>
        <source>%1 stopped %2: %3</source>
        <translation>%1 angehalten: %2: %3</translation>
    </message>
    <message>
        <source>%1 failed %2: %3</source>
        <translation>%1 fehlgeschlagen: %2: %3</translation>
    </message>
    <message>
        <source>quelvid: stopping: the running encoders are asked to end</source>
        <translation>quelvid: wird angehalten: die laufenden Encoder werden gebeten, sich zu beenden</translation>
    </message>
    <message>
        <source>%1 converting %2</source>
        <translation>%1 wird umgewandelt: %2</translation>
    </message>
    <message>
        <source>quelvid: %1 converted, %2 failed</source>
        <translation>quelvid: %1 umgewandelt, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, %1 angehalten</translation>
    </message>
    <message>
        <source>, %1 not started; elapsed %2</source>
        <translation>, %1 nicht begonnen; Dauer %2</translation>
    </message>
    <message>
        <source>quelvid: %1</source>
        <translation>quelvid: %1</translation>
    </message>
    <message>
        <source>quelvid: the output &quot;%1&quot; is not a folder</source>
        <translation>quelvid: die Ausgabe „%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>quelvid: the folder &quot;%1&quot; cannot be read (%2); its files are left out</source>
        <translation>quelvid: der Ordner „%1“ kann nicht gelesen werden (%2); seine Dateien werden ausgelassen</translation>
    </message>
    <message>
        <source>quelvid: the folder &quot;%1&quot; holds no video or sound files</source>
        <translation>quelvid: der Ordner „%1“ enthält keine Video- oder Audiodateien</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausiert</translation>
    </message>
    <message>
        <source>quelvid: the report &quot;%1&quot; cannot be written: %2; stopping</source>
        <translation>quelvid: der Bericht „%1“ kann nicht geschrieben werden: %2; wird angehalten</translation>
    </message>
    <message>
        <source>quelvid: finishing the running files; no further file will start (SIGUSR1)</source>
        <translation>quelvid: die laufenden Dateien werden fertig umgewandelt; keine weitere Datei wird begonnen (SIGUSR1)</translation>
    </message>
    <message>
        <source>%1 skipped %2: %3 is already there</source>
        <translation>%1 übersprungen: %2: %3 ist schon vorhanden</translation>
    </message>
    <message>
        <source>quelvid: stopped at once: the orderly end took too long
</source>
        <translation>quelvid: sofort angehalten: das geordnete Beenden hat zu lange gedauert
</translation>
    </message>
    <message>
        <source>quelvid: paused</source>
        <translation>quelvid: pausiert</translation>
    </message>
    <message>
        <source>quelvid: going on</source>
        <translation>quelvid: geht weiter</translation>
    </message>
    <message>
        <source>quelvid: finished the running files and started no more (SIGUSR1): %1 not started</source>
        <translation>quelvid: die laufenden Dateien wurden fertig umgewandelt, keine weitere begonnen (SIGUSR1): %1 nicht begonnen</translation>
    </message>
    <message>
        <source>, %1 already there</source>
        <translation>, %1 schon vorhanden</translation>
    </message>
    <message>
        <source>the report &quot;%1&quot; is not a regular file (a FIFO, socket or device); give the name of a file</source>
        <translation>der Bericht „%1“ ist keine reguläre Datei (ein FIFO, Socket oder Gerät); einen Dateinamen angeben</translation>
    </message>
    <message>
        <source>quelvid: the report &quot;%1&quot; is the input &quot;%2&quot;; give the report a name of its own</source>
        <translation>quelvid: der Bericht „%1“ ist die Eingabe „%2“; dem Bericht einen eigenen Namen geben</translation>
    </message>
    <message>
        <source>it took only part of a line</source>
        <translation>es wurde nur ein Teil einer Zeile geschrieben</translation>
    </message>
    <message>
        <source>no format list found (looked for %1 and %2)</source>
        <translation>keine Formatliste gefunden (gesucht: %1 und %2)</translation>
    </message>
    <message>
        <source>quelvid: format %1: %2</source>
        <translation>quelvid: Format %1: %2</translation>
    </message>
    <message>
        <source>quelvid: the format &apos;%1&apos; matches several; give one of them by its number or name:</source>
        <translation>quelvid: das Format „%1“ passt auf mehrere Formate; eines davon mit Nummer oder Namen angeben:</translation>
    </message>
    <message>
        <source>quelvid: the output folder &quot;%1&quot; cannot be made: %2</source>
        <translation>quelvid: der Zielordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>option &apos;--format&apos; needs a format number or name</source>
        <translation>Option „--format“ braucht eine Formatnummer oder einen Formatnamen</translation>
    </message>
    <message>
        <source>option &apos;--output&apos; needs a folder</source>
        <translation>Option „--output“ braucht einen Ordner</translation>
    </message>
    <message>
        <source>option &apos;--report&apos; needs a file name</source>
        <translation>Option „--report“ braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>option &apos;--jobs&apos; needs a number or &apos;auto&apos;</source>
        <translation>Option „--jobs“ braucht eine Zahl oder „auto“</translation>
    </message>
    <message>
        <source>bad --jobs &apos;%1&apos;: give auto or a number from 1 to %2</source>
        <translation>falsches --jobs „%1“: auto oder eine Zahl von 1 bis %2 angeben</translation>
    </message>
    <message>
        <source>option &apos;--shard&apos; needs a value I/N</source>
        <translation>Option „--shard“ braucht einen Wert I/N</translation>
    </message>
    <message>
        <source>bad --shard &apos;%1&apos;: give I/N with 0 &lt;= I &lt; N</source>
        <translation>falsches --shard „%1“: I/N mit 0 &lt;= I &lt; N angeben</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>--convert and --list-formats do not go together</source>
        <translation>--convert und --list-formats passen nicht zusammen</translation>
    </message>
    <message>
        <source>give --convert or --list-formats</source>
        <translation>--convert oder --list-formats angeben</translation>
    </message>
    <message>
        <source>--list-formats takes no other options or files</source>
        <translation>--list-formats nimmt keine weiteren Optionen oder Dateien</translation>
    </message>
    <message>
        <source>no list file or file to convert</source>
        <translation>keine Listendatei und keine Datei zum Umwandeln</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list file (.rfl): give its format with --format</source>
        <translation>„%1“ ist keine Listendatei (.rfl): ihr Format mit --format angeben</translation>
    </message>
    <message>
        <source>bad --existing &apos;%1&apos;: give rename, skip or replace</source>
        <translation>falsches --existing „%1“: rename, skip oder replace angeben</translation>
    </message>
    <message>
        <source>--output and --output-beside do not go together</source>
        <translation>--output und --output-beside passen nicht zusammen</translation>
    </message>
    <message>
        <source>bad --copy &apos;%1&apos;: give yes or no</source>
        <translation>falsches --copy „%1“: yes oder no angeben</translation>
    </message>
    <message>
        <source>Usage: quelvid --convert [--format N|NAME] [--output DIR] [--jobs N|auto] [--shard I/N]
                         [--existing rename|skip|replace] [--copy yes|no] [--report FILE]
                         [--quiet] [--output-beside] (LIST.rfl | FILE | FOLDER)...
       quelvid --list-formats
</source>
        <translation>Aufruf: quelvid --convert [--format N|NAME] [--output DIR] [--jobs N|auto]
                          [--shard I/N] [--existing rename|skip|replace]
                          [--copy yes|no] [--report FILE] [--quiet] [--output-beside]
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
Wandelt ohne Fenster um: jede Zeile der Listendateien und jede andere angegebene Datei wird
von ffmpeg umgewandelt, in der Reihenfolge der Liste und standardmäßig mehrere gleichzeitig
(siehe --jobs), mit denselben Formaten, Ausgabenamen und Fehlergründen wie im
Quelvid-Fenster. Ein Ordner steht für alle Video- und Audiodateien darin und in seinen
Unterordnern (außer versteckten), umgewandelt in dieselben Unterordner unterhalb von
--output oder, mit --output-beside, neben das jeweilige Original.

  --format N|NAME  das Format der Dateien, die keine Listendateien sind: seine Nummer oder
                   sein Name, wie --list-formats sie ausgibt, eine Dateiendung (mp4, webm:
                   das erste Format mit ihr) oder ein Teil seines Namens (h.265), ohne
                   Beachtung der Groß- und Kleinschreibung (Zeilen einer Listendatei
                   behalten ihr eigenes Format und ihren eigenen Ordner)
  --output DIR     wohin diese Dateien umgewandelt werden (Standard: der Standardordner);
                   wird angelegt, wenn er fehlt; die Dateien eines Ordners kommen in
                   Unterordner gleichen Namens unterhalb von DIR
  --output-beside  jede dieser Dateien in ihren eigenen Ordner umwandeln, neben das
                   Original
  -j, --jobs N|auto  wie viele Dateien gleichzeitig umgewandelt werden: N oder auto
                   (Standard, sofern „Gleichzeitige Umwandlungen“ im Fenster nichts anderes
                   sagt), das während des Laufs für jeden Encoder die schnellste Anzahl
                   ermittelt
  --shard I/N      nur die Zeilen umwandeln, deren Position in der gesamten Eingabe modulo
                   N gleich I ist, damit sich N Prozesse mit je eigenem I eine Eingabe
                   teilen
  --existing rename|skip|replace  wenn schon eine vollständige Datei mit dem Namen der
                   Ausgabe vorhanden ist: einen neuen Namen vergeben (Standard, sofern die
                   Einstellung im Fenster nichts anderes sagt), den Eintrag überspringen
                   oder die Datei ersetzen, sobald die neue vollständig ist
  --copy yes|no    Ton und Bild, die schon dem entsprechen, was das Format erzeugt,
                   kopieren statt sie neu zu kodieren: schneller, ohne Qualitätsverlust
                   (Standard, sofern die Einstellung im Fenster nichts anderes sagt)
  --report FILE    pro Eintrag eine JSON-Zeile anhängen, sobald er endet (input, output,
                   format, status, seconds, reason, copied); bei einem umgewandelten
                   Eintrag nennt reason die Spuren, die sein Format nicht aufnehmen konnte
  -q, --quiet      nur Fehlschläge und die Zusammenfassung ausgeben

Strg+Z (SIGTSTP) pausiert die Encoder, dann den Befehl; fg oder bg (SIGCONT) lässt sie
weiterlaufen. SIGUSR1 (kill -USR1) lässt die laufenden Dateien fertig werden und startet
keine weiteren.

Exit-Status: 0 jeder Eintrag umgewandelt, 1 ein Eintrag fehlgeschlagen oder nicht begonnen
(SIGUSR1), 2 ein Aufruffehler (nichts ausgeführt), 3 nichts konnte starten (kein Encoder,
keine Formatliste, eine nicht lesbare Liste), 130 oder 143 durch SIGINT oder SIGTERM
angehalten (bis dahin erstellte Ausgaben bleiben erhalten).
</translation>
    </message>
</context>
<context>
    <name>InputProbe</name>
    <message>
        <source>a file of this format</source>
        <translation>eine Datei dieses Formats</translation>
    </message>
    <message>
        <source>a .%1 file</source>
        <translation>eine .%1-Datei</translation>
    </message>
    <message>
        <source>has no sound track to put in %1</source>
        <translation>hat keine Tonspur für %1</translation>
    </message>
    <message>
        <source>has no picture to put in %1</source>
        <translation>hat kein Bild für %1</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>(unknown format, index %1)</source>
        <translation>(unbekanntes Format, Index %1)</translation>
    </message>
    <message>
        <source>[File Name]: </source>
        <translation>[Dateiname]: </translation>
    </message>
    <message>
        <source>[format]: </source>
        <translation>[Format]: </translation>
    </message>
    <message>
        <source>[path]: </source>
        <translation>[Pfad]: </translation>
    </message>
    <message>
        <source>
[error]: </source>
        <translation>
[Fehler]: </translation>
    </message>
    <message>
        <source>
[progress]: </source>
        <translation>
[Fortschritt]: </translation>
    </message>
    <message>
        <source>
[at once]: %1%2</source>
        <translation>
[gleichzeitig]: %1%2</translation>
    </message>
    <message>
        <source> (Automatic)</source>
        <translation> (automatisch)</translation>
    </message>
    <message>
        <source>
[output]: </source>
        <translation>
[Ausgabe]: </translation>
    </message>
    <message>
        <source>
[already there]: </source>
        <translation>
[schon vorhanden]: </translation>
    </message>
    <message>
        <source>
[left out]: </source>
        <translation>
[ausgelassen]: </translation>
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
        <translation>&amp;Einfügen</translation>
    </message>
</context>
<context>
    <name>SimpleXml</name>
    <message>
        <source>Invalid Document: %1</source>
        <translation>Ungültiges Dokument: %1</translation>
    </message>
    <message>
        <source>The document is too large</source>
        <translation>Das Dokument ist zu groß</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>No root element</source>
        <translation>Kein Wurzelelement</translation>
    </message>
    <message>
        <source>Unexpected text after the root element</source>
        <translation>Unerwarteter Text nach dem Wurzelelement</translation>
    </message>
    <message>
        <source>Unexpected end of file</source>
        <translation>Unerwartetes Dateiende</translation>
    </message>
    <message>
        <source>Invalid character in processing instruction</source>
        <translation>Ungültiges Zeichen in einer Verarbeitungsanweisung</translation>
    </message>
    <message>
        <source>Invalid character in comment</source>
        <translation>Ungültiges Zeichen in einem Kommentar</translation>
    </message>
    <message>
        <source>Unexpected text in file prolog</source>
        <translation>Unerwarteter Text im Prolog der Datei</translation>
    </message>
    <message>
        <source>Invalid character in document type declaration</source>
        <translation>Ungültiges Zeichen in der Dokumenttyp-Deklaration</translation>
    </message>
    <message>
        <source>Invalid start tag</source>
        <translation>Ungültiger Start-Tag</translation>
    </message>
    <message>
        <source>Invalid element name</source>
        <translation>Ungültiger Elementname</translation>
    </message>
    <message>
        <source>Invalid attribute</source>
        <translation>Ungültiges Attribut</translation>
    </message>
    <message>
        <source>Invalid character in text</source>
        <translation>Ungültiges Zeichen im Text</translation>
    </message>
    <message>
        <source>Invalid end tag</source>
        <translation>Ungültiger End-Tag</translation>
    </message>
    <message>
        <source>End tag does not match start tag</source>
        <translation>End-Tag passt nicht zum Start-Tag</translation>
    </message>
    <message>
        <source>Invalid character in CDATA section</source>
        <translation>Ungültiges Zeichen in einem CDATA-Abschnitt</translation>
    </message>
    <message>
        <source>Unexpected markup</source>
        <translation>Unerwartetes Markup</translation>
    </message>
</context>
<context>
    <name>SizeFit</name>
    <message>
        <source>is %1 long; it cannot fit in %2</source>
        <extracomment>Why an input cannot be fitted into a size: &quot;is 2 h 10 min long; it cannot fit in 10 MB&quot;.</extracomment>
        <translation>ist %1 lang; das passt nicht in %2</translation>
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
        <translation>die Länge ist unbekannt, daher kann es nicht in %1 eingepasst werden</translation>
    </message>
</context>
<context>
    <name>StreamPlan</name>
    <message>
        <source>“%1”</source>
        <extracomment>A sound track&apos;s title in a list of tracks that were left out.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>track %1</source>
        <extracomment>A sound track in a list of tracks that were left out, by its number in the file.</extracomment>
        <translation>Spur %1</translation>
    </message>
    <message>
        <source>the %1 sound track was left out: a .%2 file holds one</source>
        <extracomment>%1 is a language (&quot;German&quot;), %2 a file extension.</extracomment>
        <translation>die Tonspur auf %1 wurde ausgelassen: eine .%2-Datei fasst nur eine</translation>
    </message>
    <message>
        <source>the sound track “%1” was left out: a .%2 file holds one</source>
        <translation>die Tonspur „%1“ wurde ausgelassen: eine .%2-Datei fasst nur eine</translation>
    </message>
    <message>
        <source>sound track %1 was left out: a .%2 file holds one</source>
        <translation>Tonspur %1 wurde ausgelassen: eine .%2-Datei fasst nur eine</translation>
    </message>
    <message numerus="yes">
        <source>%n sound tracks were left out (%1): a .%2 file holds one</source>
        <extracomment>%1 lists the tracks (&quot;English, “Commentary”, track 4&quot;), %2 is a file extension.</extracomment>
        <translation>
            <numerusform>%n Tonspur wurde ausgelassen (%1): eine .%2-Datei fasst nur eine</numerusform>
            <numerusform>%n Tonspuren wurden ausgelassen (%1): eine .%2-Datei fasst nur eine</numerusform>
        </translation>
    </message>
    <message>
        <source>a second picture stream was left out: the converted file gets one picture</source>
        <translation>ein zweiter Bildstrom wurde ausgelassen: die umgewandelte Datei erhält nur ein Bild</translation>
    </message>
    <message numerus="yes">
        <source>%n more picture streams were left out: the converted file gets one picture</source>
        <translation>
            <numerusform>%n weiterer Bildstrom wurde ausgelassen: die umgewandelte Datei erhält nur ein Bild</numerusform>
            <numerusform>%n weitere Bildströme wurden ausgelassen: die umgewandelte Datei erhält nur ein Bild</numerusform>
        </translation>
    </message>
    <message>
        <source>the cover picture was left out</source>
        <translation>das Coverbild wurde ausgelassen</translation>
    </message>
    <message numerus="yes">
        <source>%n cover pictures were left out</source>
        <translation>
            <numerusform>%n Coverbild wurde ausgelassen</numerusform>
            <numerusform>%n Coverbilder wurden ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>the subtitle track cannot go into a .%1 file</source>
        <translation>die Untertitelspur passt nicht in eine .%1-Datei</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n Untertitelspur passt nicht in eine .%1-Datei</numerusform>
            <numerusform>%n Untertitelspuren passen nicht in eine .%1-Datei</numerusform>
        </translation>
    </message>
    <message>
        <source>the subtitle track was left out: this format takes none</source>
        <translation>die Untertitelspur wurde ausgelassen: dieses Format nimmt keine auf</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks were left out: this format takes none</source>
        <translation>
            <numerusform>%n Untertitelspur wurde ausgelassen: dieses Format nimmt keine auf</numerusform>
            <numerusform>%n Untertitelspuren wurden ausgelassen: dieses Format nimmt keine auf</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture subtitle track cannot go into a .%1 file</source>
        <translation>die Bild-Untertitelspur passt nicht in eine .%1-Datei</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n Bild-Untertitelspur passt nicht in eine .%1-Datei</numerusform>
            <numerusform>%n Bild-Untertitelspuren passen nicht in eine .%1-Datei</numerusform>
        </translation>
    </message>
    <message>
        <source>a subtitle track of a kind a .%1 file cannot hold was left out</source>
        <translation>eine Untertitelspur einer Art, die eine .%1-Datei nicht aufnehmen kann, wurde ausgelassen</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks of a kind a .%1 file cannot hold were left out</source>
        <translation>
            <numerusform>%n Untertitelspur einer Art, die eine .%1-Datei nicht aufnehmen kann, wurde ausgelassen</numerusform>
            <numerusform>%n Untertitelspuren einer Art, die eine .%1-Datei nicht aufnehmen kann, wurden ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached font cannot go into a .%1 file</source>
        <translation>die angehängte Schriftart passt nicht in eine .%1-Datei</translation>
    </message>
    <message numerus="yes">
        <source>%n attached fonts cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n angehängte Schriftart passt nicht in eine .%1-Datei</numerusform>
            <numerusform>%n angehängte Schriftarten passen nicht in eine .%1-Datei</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached file cannot go into a .%1 file</source>
        <translation>die angehängte Datei passt nicht in eine .%1-Datei</translation>
    </message>
    <message numerus="yes">
        <source>%n attached files cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n angehängte Datei passt nicht in eine .%1-Datei</numerusform>
            <numerusform>%n angehängte Dateien passen nicht in eine .%1-Datei</numerusform>
        </translation>
    </message>
    <message>
        <source>the chapters were left out: a .%1 file cannot hold them</source>
        <translation>die Kapitel wurden ausgelassen: eine .%1-Datei kann sie nicht aufnehmen</translation>
    </message>
</context>
<context>
    <name>TCommand</name>
    <message>
        <source>Quelvid needs ffmpeg to convert. It looked for %1 and for ffmpeg on the PATH (%2), and found neither. Install ffmpeg (apt install ffmpeg) and try again.</source>
        <translation>Quelvid braucht ffmpeg zum Umwandeln. Es hat nach %1 und nach ffmpeg im PATH (%2) gesucht und keins von beiden gefunden. Installieren Sie ffmpeg (apt install ffmpeg) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>its format is not in the format list (the list was made with another one)</source>
        <translation>sein Format steht nicht in der Formatliste (die Liste wurde mit einer anderen erstellt)</translation>
    </message>
    <message>
        <source>stopped; the partial output was kept: %1</source>
        <translation>angehalten; die unvollständige Ausgabe wurde behalten: %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>not finished within %1 s</source>
        <translation>nicht innerhalb von %1 s fertig</translation>
    </message>
    <message>
        <source>no output for %1 s</source>
        <translation>seit %1 s keine Ausgabe</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>the encoder ended with exit code %1</source>
        <translation>der Encoder endete mit Exit-Code %1</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>der Encoder hat nichts geschrieben</translation>
    </message>
    <message>
        <source>the encoder ran out of memory</source>
        <translation>dem Encoder ist der Speicher ausgegangen</translation>
    </message>
    <message>
        <source>the encoder was killed (signal %1)</source>
        <translation>der Encoder wurde abgebrochen (Signal %1)</translation>
    </message>
    <message>
        <source>another program put a file at the output&apos;s name while it was converted; that file was left as it is</source>
        <translation>ein anderes Programm hat während der Umwandlung eine Datei unter dem Namen der Ausgabe abgelegt; diese Datei wurde belassen, wie sie ist</translation>
    </message>
    <message>
        <source>came to %1, more than the %2 it has to fit in</source>
        <translation>wurde %1 groß, mehr als die %2, in die es passen muss</translation>
    </message>
    <message>
        <source>found no folder for the statistics of its two passes: %1</source>
        <translation>fand keinen Ordner für die Statistik seiner zwei Durchgänge: %1</translation>
    </message>
</context>
<context>
    <name>TDesktopSession</name>
    <message>
        <source>Converting 1 file</source>
        <translation>1 Datei wird umgewandelt</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>%n Datei wird umgewandelt</numerusform>
            <numerusform>%n Dateien werden umgewandelt</numerusform>
        </translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Zielordner öffnen</translation>
    </message>
</context>
<context>
    <name>TFSProgressBar</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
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
        <translation>Zielordner (leer lassen für Standardordner)</translation>
    </message>
    <message>
        <source>directory select</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save Directory</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
</context>
<context>
    <name>TItemDlg</name>
    <message>
        <source>Item Property</source>
        <translation>Eintragseigenschaften</translation>
    </message>
    <message>
        <source>Copy &amp;details</source>
        <translation>&amp;Infos kopieren</translation>
    </message>
    <message>
        <source>(format %1 is not in the format list)</source>
        <translation>(Format %1 steht nicht in der Formatliste)</translation>
    </message>
    <message>
        <source>file name: %1</source>
        <translation>Dateiname: %1</translation>
    </message>
    <message>
        <source>file size: %1 Bytes</source>
        <translation>Dateigröße: %1 Bytes</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>output: %1</source>
        <translation>Ausgabe: %1</translation>
    </message>
    <message>
        <source>encoding time: %1 s</source>
        <translation>Umwandlungsdauer: %1 s</translation>
    </message>
    <message>
        <source>copied without encoding: the picture and the sound</source>
        <translation>Ohne Neukodierung kopiert: Bild und Ton</translation>
    </message>
    <message>
        <source>copied without encoding: the picture</source>
        <translation>Ohne Neukodierung kopiert: Bild</translation>
    </message>
    <message>
        <source>copied without encoding: the sound</source>
        <translation>Ohne Neukodierung kopiert: Ton</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>Ausgelassen: %1</translation>
    </message>
</context>
<context>
    <name>TSessionKeeper</name>
    <message>
        <source>Quelvid did not close properly the last time it ran. </source>
        <translation>Quelvid wurde beim letzten Mal nicht richtig beendet. </translation>
    </message>
    <message numerus="yes">
        <source>Its list of %n file is back, and all of them were converted.</source>
        <translation>
            <numerusform>Die Liste mit %n Datei ist wieder da, und alles wurde schon umgewandelt.</numerusform>
            <numerusform>Die Liste mit %n Dateien ist wieder da, und alles wurde schon umgewandelt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list of %n files is back, and all of them were converted.</source>
        <translation>
            <numerusform>Die Liste mit %n Datei ist wieder da, und alles wurde schon umgewandelt.</numerusform>
            <numerusform>Die Liste mit %n Dateien ist wieder da, und alles wurde schon umgewandelt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n file is left to convert, and Convert goes on with it.</source>
        <translation>
            <numerusform>Die Liste ist wieder da: %1 von %n Datei ist noch umzuwandeln, und „Start“ macht damit weiter.</numerusform>
            <numerusform>Die Liste ist wieder da: %1 von %n Dateien ist noch umzuwandeln, und „Start“ macht damit weiter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n files is left to convert, and Convert goes on with it.</source>
        <translation>
            <numerusform>Die Liste ist wieder da: %1 von %n Datei ist noch umzuwandeln, und „Start“ macht damit weiter.</numerusform>
            <numerusform>Die Liste ist wieder da: %1 von %n Dateien ist noch umzuwandeln, und „Start“ macht damit weiter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n files are left to convert, and Convert goes on with them.</source>
        <translation>
            <numerusform>Die Liste ist wieder da: %1 von %n Datei sind noch umzuwandeln, und „Start“ macht damit weiter.</numerusform>
            <numerusform>Die Liste ist wieder da: %1 von %n Dateien sind noch umzuwandeln, und „Start“ macht damit weiter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were left as they are: they are not the partial outputs that Quelvid made before it was cut off.</source>
        <translation>Diese Dateien wurden belassen, wie sie sind: Sie sind nicht die unvollständigen Ausgaben, die Quelvid vor dem Abbruch erstellt hat.</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>the running Quelvid window did not take the files (%1)</source>
        <translation>das laufende Quelvid-Fenster hat die Dateien nicht angenommen (%1)</translation>
    </message>
    <message>
        <source>no private folder for the socket</source>
        <translation>kein privater Ordner für den Socket</translation>
    </message>
</context>
<context>
    <name>TTreeManager</name>
    <message>
        <source>converting %1</source>
        <translation>wird umgewandelt: %1</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>wird umgewandelt</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>umgewandelt</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>unknown format</source>
        <translation>unbekanntes Format</translation>
    </message>
    <message>
        <source>%1, to %2</source>
        <translation>%1, nach %2</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>schon vorhanden</translation>
    </message>
</context>
<context>
    <name>TUIHook</name>
    <message>
        <source>Ruxo File List File (*.rfl)|*.rfl</source>
        <translation>Ruxo-Listendatei (*.rfl)|*.rfl</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>as many at once as converts fastest</source>
        <translation>so viele gleichzeitig, wie es am schnellsten geht</translation>
    </message>
    <message>
        <source>&amp;1 at a time</source>
        <translation>&amp;1 auf einmal</translation>
    </message>
    <message>
        <source>one file after another</source>
        <translation>eine Datei nach der anderen</translation>
    </message>
    <message>
        <source>&amp;%1 at once</source>
        <translation>&amp;%1 auf einmal</translation>
    </message>
    <message>
        <source>%1 at once</source>
        <translation>%1 auf einmal</translation>
    </message>
    <message numerus="yes">
        <source>%n files side by side</source>
        <translation>
            <numerusform>%n Datei parallel</numerusform>
            <numerusform>%n Dateien parallel</numerusform>
        </translation>
    </message>
    <message>
        <source>These folders could not be read; their files are left out:</source>
        <translation>Diese Ordner konnten nicht gelesen werden; ihre Dateien werden ausgelassen:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no video or sound files.</source>
        <translation>Der Ordner „%1“ enthält keine Video- oder Audiodateien.</translation>
    </message>
    <message>
        <source>Make a &amp;new name</source>
        <translation>&amp;Neuen Namen vergeben</translation>
    </message>
    <message>
        <source>keep the file that is there; the new one takes the next free name</source>
        <translation>die vorhandene Datei behalten; die neue erhält den nächsten freien Namen</translation>
    </message>
    <message>
        <source>&amp;Skip the file</source>
        <translation>Datei &amp;überspringen</translation>
    </message>
    <message>
        <source>a complete file there means the item is done</source>
        <translation>ist dort schon eine vollständige Datei, gilt der Eintrag als erledigt</translation>
    </message>
    <message>
        <source>&amp;Replace it</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>the new file replaces the old one once it is complete</source>
        <translation>die neue Datei ersetzt die alte, sobald sie vollständig ist</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Looking for video and sound files in &quot;%1&quot;
%2 found in %3 folders</source>
        <translation>Suche nach Video- und Audiodateien in „%1“
%2 gefunden in %3 Ordnern</translation>
    </message>
    <message>
        <source>All Supported Formats</source>
        <translation>Alle unterstützten Formate</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Audiodateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>No program on this computer opens web pages. The address is:
%1</source>
        <translation>Kein Programm auf diesem Computer öffnet Webseiten. Die Adresse ist:
%1</translation>
    </message>
    <message>
        <source>No program on this computer opens folders. The folder is:
%1</source>
        <translation>Kein Programm auf diesem Computer öffnet Ordner. Der Ordner ist:
%1</translation>
    </message>
</context>
<context>
    <name>TaddDlg</name>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>file count: %1</source>
        <translation>Anzahl Dateien: %1</translation>
    </message>
    <message>
        <source>Ready to go...click OK</source>
        <translation>Bereit ... auf OK klicken</translation>
    </message>
    <message>
        <source>Cancel the operation...click Cancel</source>
        <translation>Vorgang abbrechen ... auf Abbrechen klicken</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <source>save to: %1</source>
        <translation>Speichern in: %1</translation>
    </message>
    <message>
        <source>use global path</source>
        <translation>Standardordner</translation>
    </message>
    <message>
        <source>beside each original</source>
        <translation>neben dem Original</translation>
    </message>
    <message>
        <source>convert each file into its own folder, next to the original</source>
        <translation>jede Datei in ihren eigenen Ordner umwandeln, neben das Original</translation>
    </message>
    <message>
        <source>save to: beside each original</source>
        <translation>Speichern: neben dem Original</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, finished %1 of %2</source>
        <translation>
            <numerusform>%n Datei, %1 von %2 fertig</numerusform>
            <numerusform>%n Dateien, %1 von %2 fertig</numerusform>
        </translation>
    </message>
    <message>
        <source>timestamp: </source>
        <translation>Zeit: </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, noch etwa %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Congratulations, works done!</source>
        <translation>Geschafft, alles umgewandelt!</translation>
    </message>
    <message>
        <source>No file was converted: the encoder could not be started (tried %1).</source>
        <translation>Keine Datei wurde umgewandelt: Der Encoder ließ sich nicht starten (versucht: %1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file converted. %2 failed: hover over a red row to see why.</source>
        <translation>
            <numerusform>%1 von %n Datei umgewandelt. %2 fehlgeschlagen: Zeigen Sie auf eine rote Zeile, um den Grund zu sehen.</numerusform>
            <numerusform>%1 von %n Dateien umgewandelt. %2 fehlgeschlagen: Zeigen Sie auf eine rote Zeile, um den Grund zu sehen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files converted. %2 failed: hover over a red row to see why.</source>
        <translation>
            <numerusform>%1 von %n Datei umgewandelt. %2 fehlgeschlagen: Zeigen Sie auf eine rote Zeile, um den Grund zu sehen.</numerusform>
            <numerusform>%1 von %n Dateien umgewandelt. %2 fehlgeschlagen: Zeigen Sie auf eine rote Zeile, um den Grund zu sehen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n file converted.</source>
        <translation>
            <numerusform>Angehalten: %1 von %n Datei umgewandelt.</numerusform>
            <numerusform>Angehalten: %1 von %n Dateien umgewandelt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted.</source>
        <translation>
            <numerusform>Angehalten: %1 von %n Datei umgewandelt.</numerusform>
            <numerusform>Angehalten: %1 von %n Dateien umgewandelt.</numerusform>
        </translation>
    </message>
    <message>
        <source>System Error.  Code: %1.
%2</source>
        <translation>Systemfehler.  Code: %1.
%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already there, complete, and was not converted again.</source>
        <translation>
            <numerusform>%n Datei war schon vollständig vorhanden und wurde nicht erneut umgewandelt.</numerusform>
            <numerusform>%n Dateien waren schon vollständig vorhanden und wurden nicht erneut umgewandelt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already there, complete, and were not converted again.</source>
        <translation>
            <numerusform>%n Datei war schon vollständig vorhanden und wurde nicht erneut umgewandelt.</numerusform>
            <numerusform>%n Dateien waren schon vollständig vorhanden und wurden nicht erneut umgewandelt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TmainDlg</name>
    <message>
        <source>add video files</source>
        <translation>Videodateien hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Videos</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>nach Updates suchen</translation>
    </message>
    <message>
        <source>start converting</source>
        <translation>Umwandlung starten</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>S&amp;tart</translation>
    </message>
    <message>
        <source>timestamp: 00:00:00</source>
        <translation>Zeit: 00:00:00</translation>
    </message>
    <message>
        <source>stop converting</source>
        <translation>Umwandlung anhalten</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>online support</source>
        <translation>Hilfe im Internet</translation>
    </message>
    <message>
        <source>S&amp;upport</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>load list from a disk file</source>
        <translation>Liste aus einer Datei laden</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>save list to a disk file</source>
        <translation>Liste in einer Datei speichern</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>0 files finished 0 of 0</source>
        <translation>0 Dateien, 0 von 0 fertig</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>delete selected item</source>
        <translation>ausgewählten Eintrag löschen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Alle en&amp;tfernen</translation>
    </message>
    <message>
        <source>clear all items</source>
        <translation>alle Einträge entfernen</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>show properties</source>
        <translation>Eigenschaften zeigen</translation>
    </message>
    <message>
        <source>&amp;Open output folder</source>
        <translation>Ziel&amp;ordner öffnen</translation>
    </message>
    <message>
        <source>open the folder of the output</source>
        <translation>den Ordner der Ausgabe öffnen</translation>
    </message>
    <message>
        <source>Show output &amp;file</source>
        <translation>Ausgabe&amp;datei zeigen</translation>
    </message>
    <message>
        <source>show the converted file</source>
        <translation>die umgewandelte Datei zeigen</translation>
    </message>
    <message>
        <source>&amp;Simultaneous conversions</source>
        <translation>&amp;Gleichzeitige Umwandlungen</translation>
    </message>
    <message>
        <source>how many files convert at once</source>
        <translation>wie viele Dateien gleichzeitig umgewandelt werden</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Umzuwandelnde Dateien</translation>
    </message>
    <message>
        <source>pause converting</source>
        <translation>Umwandlung pausieren</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Add folder…</source>
        <translation>Ordner &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>add every video in a folder and its subfolders</source>
        <translation>alle Videos eines Ordners und seiner Unterordner hinzufügen</translation>
    </message>
    <message>
        <source>&amp;When the converted file exists</source>
        <translation>&amp;Wenn die Ausgabedatei existiert</translation>
    </message>
    <message>
        <source>what to do when a file of the output&apos;s name is already there</source>
        <translation>was geschieht, wenn schon eine Datei mit dem Namen der Ausgabe vorhanden ist</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>resume converting</source>
        <translation>Umwandlung fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Copy what already fits (faster, no loss of quality)</source>
        <translation>&amp;Kopieren, was schon passt (schneller, ohne Qualitätsverlust)</translation>
    </message>
    <message>
        <source>sound and picture that already are what the format makes are copied, not encoded again</source>
        <translation>Ton und Bild, die schon dem Format entsprechen, werden kopiert statt neu kodiert</translation>
    </message>
</context>
</TS>
