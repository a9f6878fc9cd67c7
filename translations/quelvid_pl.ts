<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>quelvid: cannot find the program&apos;s own folder: %1
</source>
        <translation>quelvid: nie można znaleźć folderu programu: %1
</translation>
    </message>
    <message>
        <source>quelvid: cannot start %1: %2
</source>
        <translation>quelvid: nie można uruchomić %1: %2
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
        <translation>quelvid: kolejne uruchomienia otworzą własne okno: %1
</translation>
    </message>
    <message>
        <source>quelvid: the list is not kept in %1 (another Quelvid window uses it, or it cannot be written)
</source>
        <translation>quelvid: lista nie jest przechowywana w %1 (używa jej inne okno Quelvid albo nie można tam zapisywać)
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>opcja „%1” wymaga wartości</translation>
    </message>
    <message>
        <source>Usage: quelvid [--help] [--version] [--] [FILE | FOLDER]...
       quelvid --convert [OPTION...] (LIST.rfl | FILE | FOLDER)...
       quelvid --list-formats
</source>
        <translation>Użycie: quelvid [--help] [--version] [--] [FILE | FOLDER]...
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
Quelvid konwertuje listę filmów za pomocą ffmpeg, plik po pliku.

Pliki podane w wierszu poleceń otwierają się w działającym oknie Quelvid albo
w nowym, gdy żadne nie działa: pliki listy (.rfl) są importowane w podanej
kolejności, a każdy inny plik jest proponowany w oknie „Dodaj pliki”. Folder
oznacza wszystkie pliki wideo i dźwiękowe w nim i w jego podfolderach, które są
konwertowane do takich samych podfolderów w wybranym folderze wyjściowym.

Opcje:
  -h, --help     pokaż tę pomoc i zakończ
  -v, --version  pokaż wersję i zakończ
  --             traktuj każdy dalszy argument jako nazwę pliku

Bez okna (skrypty, serwery, systemy wsadowe; zob. quelvid --convert --help):
  --convert      konwertuj podane pliki listy i pliki, wypisuj postęp
                 i zakończ ze statusem, na który skrypt może zareagować
  --list-formats wypisz formaty, z numerem i nazwą
</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>quelvid: the format list cannot be read: </source>
        <translation>quelvid: nie można odczytać listy formatów: </translation>
    </message>
    <message>
        <source>quelvid: unknown format &apos;%1&apos; (quelvid --list-formats lists them)</source>
        <translation>quelvid: nieznany format „%1” (quelvid --list-formats je wypisuje)</translation>
    </message>
    <message>
        <source>  |  %1 at once</source>
        <translation>  |  jednocześnie: %1</translation>
    </message>
    <message>
        <source>%1  |  %2 converted, %3 failed  |  %4</source>
        <translation>%1  |  skonwertowano: %2, błędy: %3  |  %4</translation>
    </message>
    <message>
        <source>%1 converted %2 -&gt; %3 (%4 s)</source>
        <translation>%1 skonwertowano: %2 -&gt; %3 (%4 s)</translation>
    </message>
    <message>
        <source>%1 stopped %2: %3</source>
        <translation>%1 zatrzymano: %2: %3</translation>
    </message>
    <message>
        <source>%1 failed %2: %3</source>
        <translation>%1 błąd: %2: %3</translation>
    </message>
    <message>
        <source>quelvid: stopping: the running encoders are asked to end</source>
        <translation>quelvid: zatrzymywanie: działające kodery poproszono o zakończenie</translation>
    </message>
    <message>
        <source>%1 converting %2</source>
        <translation>%1 konwersja: %2</translation>
    </message>
    <message>
        <source>quelvid: %1 converted, %2 failed</source>
        <translation>quelvid: skonwertowano: %1, błędy: %2</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, zatrzymano: %1</translation>
    </message>
    <message>
        <source>, %1 not started; elapsed %2</source>
        <translation>, nierozpoczęte: %1; czas %2</translation>
    </message>
    <message>
        <source>quelvid: %1</source>
        <translation>quelvid: %1</translation>
    </message>
    <message>
        <source>quelvid: the output &quot;%1&quot; is not a folder</source>
        <translation>quelvid: wyjście „%1” nie jest folderem</translation>
    </message>
    <message>
        <source>quelvid: the folder &quot;%1&quot; cannot be read (%2); its files are left out</source>
        <translation>quelvid: nie można odczytać folderu „%1” (%2); jego pliki zostają pominięte</translation>
    </message>
    <message>
        <source>quelvid: the folder &quot;%1&quot; holds no video or sound files</source>
        <translation>quelvid: folder „%1” nie zawiera plików wideo ani dźwiękowych</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>wstrzymano</translation>
    </message>
    <message>
        <source>quelvid: the report &quot;%1&quot; cannot be written: %2; stopping</source>
        <translation>quelvid: nie można zapisać raportu „%1”: %2; zatrzymywanie</translation>
    </message>
    <message>
        <source>quelvid: finishing the running files; no further file will start (SIGUSR1)</source>
        <translation>quelvid: kończenie bieżących plików; żaden kolejny plik nie zostanie rozpoczęty (SIGUSR1)</translation>
    </message>
    <message>
        <source>%1 skipped %2: %3 is already there</source>
        <translation>%1 pominięto: %2: %3 już istnieje</translation>
    </message>
    <message>
        <source>quelvid: stopped at once: the orderly end took too long
</source>
        <translation>quelvid: zatrzymano natychmiast: zwykłe zakończenie trwało zbyt długo
</translation>
    </message>
    <message>
        <source>quelvid: paused</source>
        <translation>quelvid: wstrzymano</translation>
    </message>
    <message>
        <source>quelvid: going on</source>
        <translation>quelvid: wznowiono</translation>
    </message>
    <message>
        <source>quelvid: finished the running files and started no more (SIGUSR1): %1 not started</source>
        <translation>quelvid: dokończono bieżące pliki i nie rozpoczęto kolejnych (SIGUSR1): nierozpoczęte: %1</translation>
    </message>
    <message>
        <source>, %1 already there</source>
        <translation>, już istniejące: %1</translation>
    </message>
    <message>
        <source>the report &quot;%1&quot; is not a regular file (a FIFO, socket or device); give the name of a file</source>
        <translation>raport „%1” nie jest zwykłym plikiem (to FIFO, gniazdo lub urządzenie); podaj nazwę pliku</translation>
    </message>
    <message>
        <source>quelvid: the report &quot;%1&quot; is the input &quot;%2&quot;; give the report a name of its own</source>
        <translation>quelvid: raport „%1” jest plikiem wejściowym „%2”; nadaj raportowi własną nazwę</translation>
    </message>
    <message>
        <source>it took only part of a line</source>
        <translation>zapisano tylko część wiersza</translation>
    </message>
    <message>
        <source>no format list found (looked for %1 and %2)</source>
        <translation>nie znaleziono listy formatów (szukano %1 i %2)</translation>
    </message>
    <message>
        <source>quelvid: format %1: %2</source>
        <translation>quelvid: format %1: %2</translation>
    </message>
    <message>
        <source>quelvid: the format &apos;%1&apos; matches several; give one of them by its number or name:</source>
        <translation>quelvid: format „%1” pasuje do kilku formatów; podaj numer lub nazwę jednego z nich:</translation>
    </message>
    <message>
        <source>quelvid: the output folder &quot;%1&quot; cannot be made: %2</source>
        <translation>quelvid: nie można utworzyć folderu wyjściowego „%1”: %2</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>option &apos;--format&apos; needs a format number or name</source>
        <translation>opcja „--format” wymaga numeru lub nazwy formatu</translation>
    </message>
    <message>
        <source>option &apos;--output&apos; needs a folder</source>
        <translation>opcja „--output” wymaga folderu</translation>
    </message>
    <message>
        <source>option &apos;--report&apos; needs a file name</source>
        <translation>opcja „--report” wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>option &apos;--jobs&apos; needs a number or &apos;auto&apos;</source>
        <translation>opcja „--jobs” wymaga liczby lub „auto”</translation>
    </message>
    <message>
        <source>bad --jobs &apos;%1&apos;: give auto or a number from 1 to %2</source>
        <translation>błędne --jobs „%1”: podaj auto lub liczbę od 1 do %2</translation>
    </message>
    <message>
        <source>option &apos;--shard&apos; needs a value I/N</source>
        <translation>opcja „--shard” wymaga wartości I/N</translation>
    </message>
    <message>
        <source>bad --shard &apos;%1&apos;: give I/N with 0 &lt;= I &lt; N</source>
        <translation>błędne --shard „%1”: podaj I/N, gdzie 0 &lt;= I &lt; N</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>--convert and --list-formats do not go together</source>
        <translation>--convert i --list-formats nie mogą wystąpić razem</translation>
    </message>
    <message>
        <source>give --convert or --list-formats</source>
        <translation>podaj --convert lub --list-formats</translation>
    </message>
    <message>
        <source>--list-formats takes no other options or files</source>
        <translation>--list-formats nie przyjmuje innych opcji ani plików</translation>
    </message>
    <message>
        <source>no list file or file to convert</source>
        <translation>brak pliku listy lub pliku do konwersji</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list file (.rfl): give its format with --format</source>
        <translation>„%1” nie jest plikiem listy (.rfl): podaj jego format przez --format</translation>
    </message>
    <message>
        <source>bad --existing &apos;%1&apos;: give rename, skip or replace</source>
        <translation>błędne --existing „%1”: podaj rename, skip lub replace</translation>
    </message>
    <message>
        <source>--output and --output-beside do not go together</source>
        <translation>--output i --output-beside nie mogą wystąpić razem</translation>
    </message>
    <message>
        <source>bad --copy &apos;%1&apos;: give yes or no</source>
        <translation>błędne --copy „%1”: podaj yes lub no</translation>
    </message>
    <message>
        <source>Usage: quelvid --convert [--format N|NAME] [--output DIR] [--jobs N|auto] [--shard I/N]
                         [--existing rename|skip|replace] [--copy yes|no] [--report FILE]
                         [--quiet] [--output-beside] (LIST.rfl | FILE | FOLDER)...
       quelvid --list-formats
</source>
        <translation>Użycie: quelvid --convert [--format N|NAME] [--output DIR] [--jobs N|auto]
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
Konwertuje bez okna: każdy wiersz plików listy i każdy inny podany plik jest konwertowany
przez ffmpeg, w kolejności listy i domyślnie po kilka naraz (zob. --jobs), z tymi samymi
formatami, nazwami wyników i przyczynami błędów co w oknie Quelvid. Folder oznacza
wszystkie pliki wideo i dźwiękowe w nim i w jego podfolderach (poza ukrytymi), konwertowane
do takich samych podfolderów w --output albo obok każdego oryginału z --output-beside.

  --format N|NAME  format plików, które nie są plikami listy: jego numer lub nazwa, tak jak
                   wypisuje je --list-formats, rozszerzenie (mp4, webm: pierwszy format,
                   który je ma) lub część nazwy (h.265), bez względu na wielkość liter
                   (wiersze pliku listy zachowują własny format i folder)
  --output DIR     dokąd te pliki są konwertowane (domyślnie: domyślny folder wyjściowy);
                   tworzony, gdy go brak; pliki z folderu trafiają do podfolderów o tych
                   samych nazwach w DIR
  --output-beside  konwertuj każdy z tych plików do jego własnego folderu, obok oryginału
  -j, --jobs N|auto  ile plików jest konwertowanych naraz: N albo auto (domyślnie, o ile
                   ustawienie „Konwersje równoległe” w oknie nie mówi inaczej), które w
                   trakcie pracy znajduje najszybszą liczbę dla każdego kodera
  --shard I/N      konwertuj tylko wiersze, których pozycja w całym wejściu daje I modulo
                   N, tak aby N procesów, każdy z własnym I, podzieliło się jednym wejściem
  --existing rename|skip|replace  gdy kompletny plik o nazwie wyniku już istnieje: nadaj
                   nową nazwę (domyślnie, o ile ustawienie w oknie nie mówi inaczej), pomiń
                   element albo zastąp plik, gdy nowy będzie kompletny
  --copy yes|no    kopiuj dźwięk i obraz, które już są tym, co tworzy format, zamiast
                   kodować je ponownie: szybciej, bez utraty jakości (domyślnie, o ile
                   ustawienie w oknie nie mówi inaczej)
  --report FILE    dopisuj jeden wiersz JSON na element, gdy ten się kończy (input, output,
                   format, status, seconds, reason, copied); dla przekonwertowanego
                   elementu reason wymienia ścieżki, których jego format nie mógł pomieścić
  -q, --quiet      wypisuj tylko błędy i podsumowanie

Ctrl+Z (SIGTSTP) wstrzymuje kodery, a potem polecenie; fg lub bg (SIGCONT) pozwala im
działać dalej. SIGUSR1 (kill -USR1) pozwala dokończyć konwertowane pliki i nie rozpoczyna
kolejnych.

Kod wyjścia: 0 każdy element przekonwertowany, 1 jakiś element się nie powiódł lub nie
został rozpoczęty (SIGUSR1), 2 błąd użycia (nic nie uruchomiono), 3 nic nie mogło się
rozpocząć (brak kodera, brak listy formatów, lista, której nie da się odczytać), 130 lub
143 zatrzymano przez SIGINT lub SIGTERM (dotąd utworzone wyniki zostają zachowane).
</translation>
    </message>
</context>
<context>
    <name>InputProbe</name>
    <message>
        <source>a file of this format</source>
        <translation>pliku tego formatu</translation>
    </message>
    <message>
        <source>a .%1 file</source>
        <translation>pliku .%1</translation>
    </message>
    <message>
        <source>has no sound track to put in %1</source>
        <translation>nie ma ścieżki dźwiękowej do umieszczenia w %1</translation>
    </message>
    <message>
        <source>has no picture to put in %1</source>
        <translation>nie ma obrazu do umieszczenia w %1</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>(unknown format, index %1)</source>
        <translation>(nieznany format, indeks %1)</translation>
    </message>
    <message>
        <source>[File Name]: </source>
        <translation>[Nazwa pliku]: </translation>
    </message>
    <message>
        <source>[format]: </source>
        <translation>[format]: </translation>
    </message>
    <message>
        <source>[path]: </source>
        <translation>[ścieżka]: </translation>
    </message>
    <message>
        <source>
[error]: </source>
        <translation>
[błąd]: </translation>
    </message>
    <message>
        <source>
[progress]: </source>
        <translation>
[postęp]: </translation>
    </message>
    <message>
        <source>
[at once]: %1%2</source>
        <translation>
[jednocześnie]: %1%2</translation>
    </message>
    <message>
        <source> (Automatic)</source>
        <translation> (automatycznie)</translation>
    </message>
    <message>
        <source>
[output]: </source>
        <translation>
[wynik]: </translation>
    </message>
    <message>
        <source>
[already there]: </source>
        <translation>
[już istnieje]: </translation>
    </message>
    <message>
        <source>
[left out]: </source>
        <translation>
[pominięto]: </translation>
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
        <translation>%1 godz.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A length in hours and minutes: &quot;2 h 10 min&quot;.</extracomment>
        <translation>%1 godz. %2 min</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
</context>
<context>
    <name>SimpleXml</name>
    <message>
        <source>Invalid Document: %1</source>
        <translation>Nieprawidłowy dokument: %1</translation>
    </message>
    <message>
        <source>The document is too large</source>
        <translation>Dokument jest za duży</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Plik jest za duży</translation>
    </message>
    <message>
        <source>No root element</source>
        <translation>Brak elementu głównego</translation>
    </message>
    <message>
        <source>Unexpected text after the root element</source>
        <translation>Nieoczekiwany tekst po elemencie głównym</translation>
    </message>
    <message>
        <source>Unexpected end of file</source>
        <translation>Nieoczekiwany koniec pliku</translation>
    </message>
    <message>
        <source>Invalid character in processing instruction</source>
        <translation>Nieprawidłowy znak w instrukcji przetwarzania</translation>
    </message>
    <message>
        <source>Invalid character in comment</source>
        <translation>Nieprawidłowy znak w komentarzu</translation>
    </message>
    <message>
        <source>Unexpected text in file prolog</source>
        <translation>Nieoczekiwany tekst w prologu pliku</translation>
    </message>
    <message>
        <source>Invalid character in document type declaration</source>
        <translation>Nieprawidłowy znak w deklaracji typu dokumentu</translation>
    </message>
    <message>
        <source>Invalid start tag</source>
        <translation>Nieprawidłowy znacznik otwierający</translation>
    </message>
    <message>
        <source>Invalid element name</source>
        <translation>Nieprawidłowa nazwa elementu</translation>
    </message>
    <message>
        <source>Invalid attribute</source>
        <translation>Nieprawidłowy atrybut</translation>
    </message>
    <message>
        <source>Invalid character in text</source>
        <translation>Nieprawidłowy znak w tekście</translation>
    </message>
    <message>
        <source>Invalid end tag</source>
        <translation>Nieprawidłowy znacznik zamykający</translation>
    </message>
    <message>
        <source>End tag does not match start tag</source>
        <translation>Znacznik zamykający nie pasuje do otwierającego</translation>
    </message>
    <message>
        <source>Invalid character in CDATA section</source>
        <translation>Nieprawidłowy znak w sekcji CDATA</translation>
    </message>
    <message>
        <source>Unexpected markup</source>
        <translation>Nieoczekiwane znaczniki</translation>
    </message>
</context>
<context>
    <name>SizeFit</name>
    <message>
        <source>is %1 long; it cannot fit in %2</source>
        <extracomment>Why an input cannot be fitted into a size: &quot;is 2 h 10 min long; it cannot fit in 10 MB&quot;.</extracomment>
        <translation>trwa %1; nie zmieści się w %2</translation>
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
        <translation>jego długość jest nieznana, więc nie da się go zmieścić w %1</translation>
    </message>
</context>
<context>
    <name>StreamPlan</name>
    <message>
        <source>“%1”</source>
        <extracomment>A sound track&apos;s title in a list of tracks that were left out.</extracomment>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>track %1</source>
        <extracomment>A sound track in a list of tracks that were left out, by its number in the file.</extracomment>
        <translation>ścieżka %1</translation>
    </message>
    <message>
        <source>the %1 sound track was left out: a .%2 file holds one</source>
        <extracomment>%1 is a language (&quot;German&quot;), %2 a file extension.</extracomment>
        <translation>pominięto ścieżkę dźwiękową (%1): plik .%2 mieści tylko jedną</translation>
    </message>
    <message>
        <source>the sound track “%1” was left out: a .%2 file holds one</source>
        <translation>pominięto ścieżkę dźwiękową „%1”: plik .%2 mieści tylko jedną</translation>
    </message>
    <message>
        <source>sound track %1 was left out: a .%2 file holds one</source>
        <translation>pominięto ścieżkę dźwiękową %1: plik .%2 mieści tylko jedną</translation>
    </message>
    <message numerus="yes">
        <source>%n sound tracks were left out (%1): a .%2 file holds one</source>
        <extracomment>%1 lists the tracks (&quot;English, “Commentary”, track 4&quot;), %2 is a file extension.</extracomment>
        <translation>
            <numerusform>pominięto %n ścieżkę dźwiękową (%1): plik .%2 mieści tylko jedną</numerusform>
            <numerusform>pominięto %n ścieżki dźwiękowe (%1): plik .%2 mieści tylko jedną</numerusform>
            <numerusform>pominięto %n ścieżek dźwiękowych (%1): plik .%2 mieści tylko jedną</numerusform>
        </translation>
    </message>
    <message>
        <source>a second picture stream was left out: the converted file gets one picture</source>
        <translation>pominięto drugi strumień obrazu: przekonwertowany plik ma tylko jeden obraz</translation>
    </message>
    <message numerus="yes">
        <source>%n more picture streams were left out: the converted file gets one picture</source>
        <translation>
            <numerusform>pominięto %n dodatkowy strumień obrazu: przekonwertowany plik ma tylko jeden obraz</numerusform>
            <numerusform>pominięto %n dodatkowe strumienie obrazu: przekonwertowany plik ma tylko jeden obraz</numerusform>
            <numerusform>pominięto %n dodatkowych strumieni obrazu: przekonwertowany plik ma tylko jeden obraz</numerusform>
        </translation>
    </message>
    <message>
        <source>the cover picture was left out</source>
        <translation>pominięto okładkę</translation>
    </message>
    <message numerus="yes">
        <source>%n cover pictures were left out</source>
        <translation>
            <numerusform>pominięto %n okładkę</numerusform>
            <numerusform>pominięto %n okładki</numerusform>
            <numerusform>pominięto %n okładek</numerusform>
        </translation>
    </message>
    <message>
        <source>the subtitle track cannot go into a .%1 file</source>
        <translation>ścieżka napisów nie może trafić do pliku .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n ścieżka napisów nie może trafić do pliku .%1</numerusform>
            <numerusform>%n ścieżki napisów nie mogą trafić do pliku .%1</numerusform>
            <numerusform>%n ścieżek napisów nie może trafić do pliku .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the subtitle track was left out: this format takes none</source>
        <translation>pominięto ścieżkę napisów: ten format nie przyjmuje napisów</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks were left out: this format takes none</source>
        <translation>
            <numerusform>pominięto %n ścieżkę napisów: ten format nie przyjmuje napisów</numerusform>
            <numerusform>pominięto %n ścieżki napisów: ten format nie przyjmuje napisów</numerusform>
            <numerusform>pominięto %n ścieżek napisów: ten format nie przyjmuje napisów</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture subtitle track cannot go into a .%1 file</source>
        <translation>ścieżka napisów graficznych nie może trafić do pliku .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n ścieżka napisów graficznych nie może trafić do pliku .%1</numerusform>
            <numerusform>%n ścieżki napisów graficznych nie mogą trafić do pliku .%1</numerusform>
            <numerusform>%n ścieżek napisów graficznych nie może trafić do pliku .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>a subtitle track of a kind a .%1 file cannot hold was left out</source>
        <translation>pominięto ścieżkę napisów rodzaju, którego plik .%1 nie może zawierać</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks of a kind a .%1 file cannot hold were left out</source>
        <translation>
            <numerusform>pominięto %n ścieżkę napisów rodzaju, którego plik .%1 nie może zawierać</numerusform>
            <numerusform>pominięto %n ścieżki napisów rodzaju, którego plik .%1 nie może zawierać</numerusform>
            <numerusform>pominięto %n ścieżek napisów rodzaju, którego plik .%1 nie może zawierać</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached font cannot go into a .%1 file</source>
        <translation>dołączona czcionka nie może trafić do pliku .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n attached fonts cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n dołączona czcionka nie może trafić do pliku .%1</numerusform>
            <numerusform>%n dołączone czcionki nie mogą trafić do pliku .%1</numerusform>
            <numerusform>%n dołączonych czcionek nie może trafić do pliku .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached file cannot go into a .%1 file</source>
        <translation>dołączony plik nie może trafić do pliku .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n attached files cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n dołączony plik nie może trafić do pliku .%1</numerusform>
            <numerusform>%n dołączone pliki nie mogą trafić do pliku .%1</numerusform>
            <numerusform>%n dołączonych plików nie może trafić do pliku .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the chapters were left out: a .%1 file cannot hold them</source>
        <translation>pominięto rozdziały: plik .%1 nie może ich zawierać</translation>
    </message>
</context>
<context>
    <name>TCommand</name>
    <message>
        <source>Quelvid needs ffmpeg to convert. It looked for %1 and for ffmpeg on the PATH (%2), and found neither. Install ffmpeg (apt install ffmpeg) and try again.</source>
        <translation>Quelvid potrzebuje ffmpeg do konwersji. Szukał %1 oraz ffmpeg w PATH (%2) i nie znalazł żadnego z nich. Zainstaluj ffmpeg (apt install ffmpeg) i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>its format is not in the format list (the list was made with another one)</source>
        <translation>jego formatu nie ma na liście formatów (lista powstała z inną)</translation>
    </message>
    <message>
        <source>stopped; the partial output was kept: %1</source>
        <translation>zatrzymano; częściowy wynik zachowano: %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymano</translation>
    </message>
    <message>
        <source>not finished within %1 s</source>
        <translation>nie ukończono w ciągu %1 s</translation>
    </message>
    <message>
        <source>no output for %1 s</source>
        <translation>brak wyjścia od %1 s</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t exist.</source>
        <translation>%1 nie istnieje.</translation>
    </message>
    <message>
        <source>the encoder ended with exit code %1</source>
        <translation>koder zakończył działanie z kodem wyjścia %1</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>koder niczego nie zapisał</translation>
    </message>
    <message>
        <source>the encoder ran out of memory</source>
        <translation>koderowi zabrakło pamięci</translation>
    </message>
    <message>
        <source>the encoder was killed (signal %1)</source>
        <translation>koder został zabity (sygnał %1)</translation>
    </message>
    <message>
        <source>another program put a file at the output&apos;s name while it was converted; that file was left as it is</source>
        <translation>podczas konwersji inny program utworzył plik o nazwie wyniku; ten plik pozostawiono bez zmian</translation>
    </message>
    <message>
        <source>came to %1, more than the %2 it has to fit in</source>
        <translation>wyszło %1, czyli więcej niż %2, w których musi się zmieścić</translation>
    </message>
    <message>
        <source>found no folder for the statistics of its two passes: %1</source>
        <translation>nie znaleziono folderu na statystyki dwóch przebiegów: %1</translation>
    </message>
</context>
<context>
    <name>TDesktopSession</name>
    <message>
        <source>Converting 1 file</source>
        <translation>Konwersja 1 pliku</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Konwersja %n pliku</numerusform>
            <numerusform>Konwersja %n plików</numerusform>
            <numerusform>Konwersja %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Otwórz folder wyjściowy</translation>
    </message>
</context>
<context>
    <name>TFSProgressBar</name>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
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
        <translation>folder wyjściowy (pusty: folder domyślny)</translation>
    </message>
    <message>
        <source>directory select</source>
        <translation>wybierz folder</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save Directory</source>
        <translation>Folder wyjściowy</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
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
        <translation>Właściwości elementu</translation>
    </message>
    <message>
        <source>Copy &amp;details</source>
        <translation>Kopiuj &amp;detale</translation>
    </message>
    <message>
        <source>(format %1 is not in the format list)</source>
        <translation>(formatu %1 nie ma na liście formatów)</translation>
    </message>
    <message>
        <source>file name: %1</source>
        <translation>nazwa pliku: %1</translation>
    </message>
    <message>
        <source>file size: %1 Bytes</source>
        <translation>rozmiar pliku: %1 bajtów</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>błąd: %1</translation>
    </message>
    <message>
        <source>output: %1</source>
        <translation>wynik: %1</translation>
    </message>
    <message>
        <source>encoding time: %1 s</source>
        <translation>czas kodowania: %1 s</translation>
    </message>
    <message>
        <source>copied without encoding: the picture and the sound</source>
        <translation>skopiowano bez kodowania: obraz i dźwięk</translation>
    </message>
    <message>
        <source>copied without encoding: the picture</source>
        <translation>skopiowano bez kodowania: obraz</translation>
    </message>
    <message>
        <source>copied without encoding: the sound</source>
        <translation>skopiowano bez kodowania: dźwięk</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>pominięto: %1</translation>
    </message>
</context>
<context>
    <name>TSessionKeeper</name>
    <message>
        <source>Quelvid did not close properly the last time it ran. </source>
        <translation>Quelvid nie został poprawnie zamknięty przy ostatnim uruchomieniu. </translation>
    </message>
    <message numerus="yes">
        <source>Its list of %n file is back, and all of them were converted.</source>
        <translation>
            <numerusform>Jego lista %n pliku wróciła i wszystko było już skonwertowane.</numerusform>
            <numerusform>Jego lista %n plików wróciła i wszystko było już skonwertowane.</numerusform>
            <numerusform>Jego lista %n plików wróciła i wszystko było już skonwertowane.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list of %n files is back, and all of them were converted.</source>
        <translation>
            <numerusform>Jego lista %n pliku wróciła i wszystko było już skonwertowane.</numerusform>
            <numerusform>Jego lista %n plików wróciła i wszystko było już skonwertowane.</numerusform>
            <numerusform>Jego lista %n plików wróciła i wszystko było już skonwertowane.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n file is left to convert, and Convert goes on with it.</source>
        <translation>
            <numerusform>Lista wróciła: do skonwertowania zostało %1 z %n pliku, a Konwertuj będzie kontynuować.</numerusform>
            <numerusform>Lista wróciła: do skonwertowania zostało %1 z %n plików, a Konwertuj będzie kontynuować.</numerusform>
            <numerusform>Lista wróciła: do skonwertowania zostało %1 z %n plików, a Konwertuj będzie kontynuować.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n files is left to convert, and Convert goes on with it.</source>
        <translation>
            <numerusform>Lista wróciła: do skonwertowania zostało %1 z %n pliku, a Konwertuj będzie kontynuować.</numerusform>
            <numerusform>Lista wróciła: do skonwertowania zostało %1 z %n plików, a Konwertuj będzie kontynuować.</numerusform>
            <numerusform>Lista wróciła: do skonwertowania zostało %1 z %n plików, a Konwertuj będzie kontynuować.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n files are left to convert, and Convert goes on with them.</source>
        <translation>
            <numerusform>Lista wróciła: do skonwertowania zostało %1 z %n pliku, a Konwertuj będzie kontynuować.</numerusform>
            <numerusform>Lista wróciła: do skonwertowania zostało %1 z %n plików, a Konwertuj będzie kontynuować.</numerusform>
            <numerusform>Lista wróciła: do skonwertowania zostało %1 z %n plików, a Konwertuj będzie kontynuować.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i %n inny plik</numerusform>
            <numerusform>i %n inne pliki</numerusform>
            <numerusform>i %n innych plików</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were left as they are: they are not the partial outputs that Quelvid made before it was cut off.</source>
        <translation>Te pliki pozostawiono bez zmian: to nie są częściowe wyniki, które Quelvid utworzył przed przerwaniem pracy.</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>the running Quelvid window did not take the files (%1)</source>
        <translation>otwarte okno Quelvid nie przyjęło plików (%1)</translation>
    </message>
    <message>
        <source>no private folder for the socket</source>
        <translation>brak prywatnego folderu dla gniazda</translation>
    </message>
</context>
<context>
    <name>TTreeManager</name>
    <message>
        <source>converting %1</source>
        <translation>konwersja: %1</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>konwersja</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>skonwertowano</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>niepowodzenie: %1</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>niepowodzenie</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>oczekuje</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>unknown format</source>
        <translation>nieznany format</translation>
    </message>
    <message>
        <source>%1, to %2</source>
        <translation>%1, do %2</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>już istnieje</translation>
    </message>
</context>
<context>
    <name>TUIHook</name>
    <message>
        <source>Ruxo File List File (*.rfl)|*.rfl</source>
        <translation>Plik listy Ruxo (*.rfl)|*.rfl</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Nieznany błąd.</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatycznie</translation>
    </message>
    <message>
        <source>as many at once as converts fastest</source>
        <translation>tyle naraz, ile konwertuje najszybciej</translation>
    </message>
    <message>
        <source>&amp;1 at a time</source>
        <translation>&amp;1 naraz</translation>
    </message>
    <message>
        <source>one file after another</source>
        <translation>jeden plik po drugim</translation>
    </message>
    <message>
        <source>&amp;%1 at once</source>
        <translation>&amp;%1 naraz</translation>
    </message>
    <message>
        <source>%1 at once</source>
        <translation>%1 naraz</translation>
    </message>
    <message numerus="yes">
        <source>%n files side by side</source>
        <translation>
            <numerusform>%n plik równolegle</numerusform>
            <numerusform>%n pliki równolegle</numerusform>
            <numerusform>%n plików równolegle</numerusform>
        </translation>
    </message>
    <message>
        <source>These folders could not be read; their files are left out:</source>
        <translation>Nie można odczytać tych folderów; ich pliki zostają pominięte:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i %n inny folder</numerusform>
            <numerusform>i %n inne foldery</numerusform>
            <numerusform>i %n innych folderów</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no video or sound files.</source>
        <translation>Folder „%1” nie zawiera plików wideo ani dźwiękowych.</translation>
    </message>
    <message>
        <source>Make a &amp;new name</source>
        <translation>Nadaj &amp;nową nazwę</translation>
    </message>
    <message>
        <source>keep the file that is there; the new one takes the next free name</source>
        <translation>zachowaj istniejący plik; nowy dostanie następną wolną nazwę</translation>
    </message>
    <message>
        <source>&amp;Skip the file</source>
        <translation>&amp;Pomiń plik</translation>
    </message>
    <message>
        <source>a complete file there means the item is done</source>
        <translation>kompletny plik w tym miejscu oznacza, że element jest gotowy</translation>
    </message>
    <message>
        <source>&amp;Replace it</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <source>the new file replaces the old one once it is complete</source>
        <translation>nowy plik zastąpi stary, gdy będzie kompletny</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Looking for video and sound files in &quot;%1&quot;
%2 found in %3 folders</source>
        <translation>Wyszukiwanie plików wideo i dźwięku w „%1”
znaleziono %2 w %3 folderach</translation>
    </message>
    <message>
        <source>All Supported Formats</source>
        <translation>Wszystkie obsługiwane formaty</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Pliki dźwiękowe</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>No program on this computer opens web pages. The address is:
%1</source>
        <translation>Żaden program na tym komputerze nie otwiera stron WWW. Adres to:
%1</translation>
    </message>
    <message>
        <source>No program on this computer opens folders. The folder is:
%1</source>
        <translation>Żaden program na tym komputerze nie otwiera folderów. Folder to:
%1</translation>
    </message>
</context>
<context>
    <name>TaddDlg</name>
    <message>
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>file count: %1</source>
        <translation>liczba plików: %1</translation>
    </message>
    <message>
        <source>Ready to go...click OK</source>
        <translation>Gotowe... kliknij OK</translation>
    </message>
    <message>
        <source>Cancel the operation...click Cancel</source>
        <translation>Anuluj operację... kliknij Anuluj</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>format: %1</translation>
    </message>
    <message>
        <source>save to: %1</source>
        <translation>zapisz w: %1</translation>
    </message>
    <message>
        <source>use global path</source>
        <translation>folder domyślny</translation>
    </message>
    <message>
        <source>beside each original</source>
        <translation>obok oryginałów</translation>
    </message>
    <message>
        <source>convert each file into its own folder, next to the original</source>
        <translation>konwertuj każdy plik do jego własnego folderu, obok oryginału</translation>
    </message>
    <message>
        <source>save to: beside each original</source>
        <translation>zapisz: obok oryginałów</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, finished %1 of %2</source>
        <translation>
            <numerusform>%n plik, gotowe %1 z %2</numerusform>
            <numerusform>%n pliki, gotowe %1 z %2</numerusform>
            <numerusform>%n plików, gotowe %1 z %2</numerusform>
        </translation>
    </message>
    <message>
        <source>timestamp: </source>
        <translation>czas: </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, zostało około %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Congratulations, works done!</source>
        <translation>Gratulacje, wszystko gotowe!</translation>
    </message>
    <message>
        <source>No file was converted: the encoder could not be started (tried %1).</source>
        <translation>Nie skonwertowano żadnego pliku: nie udało się uruchomić kodera (próbowano %1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file converted. %2 failed: hover over a red row to see why.</source>
        <translation>
            <numerusform>Skonwertowano %1 z %n pliku. Błędy: %2 – wskaż czerwony wiersz, aby zobaczyć przyczynę.</numerusform>
            <numerusform>Skonwertowano %1 z %n plików. Błędy: %2 – wskaż czerwony wiersz, aby zobaczyć przyczynę.</numerusform>
            <numerusform>Skonwertowano %1 z %n plików. Błędy: %2 – wskaż czerwony wiersz, aby zobaczyć przyczynę.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files converted. %2 failed: hover over a red row to see why.</source>
        <translation>
            <numerusform>Skonwertowano %1 z %n pliku. Błędy: %2 – wskaż czerwony wiersz, aby zobaczyć przyczynę.</numerusform>
            <numerusform>Skonwertowano %1 z %n plików. Błędy: %2 – wskaż czerwony wiersz, aby zobaczyć przyczynę.</numerusform>
            <numerusform>Skonwertowano %1 z %n plików. Błędy: %2 – wskaż czerwony wiersz, aby zobaczyć przyczynę.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n file converted.</source>
        <translation>
            <numerusform>Zatrzymano: skonwertowano %1 z %n pliku.</numerusform>
            <numerusform>Zatrzymano: skonwertowano %1 z %n plików.</numerusform>
            <numerusform>Zatrzymano: skonwertowano %1 z %n plików.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted.</source>
        <translation>
            <numerusform>Zatrzymano: skonwertowano %1 z %n pliku.</numerusform>
            <numerusform>Zatrzymano: skonwertowano %1 z %n plików.</numerusform>
            <numerusform>Zatrzymano: skonwertowano %1 z %n plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>System Error.  Code: %1.
%2</source>
        <translation>Błąd systemu.  Kod: %1.
%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already there, complete, and was not converted again.</source>
        <translation>
            <numerusform>%n plik był już kompletny i nie został ponownie skonwertowany.</numerusform>
            <numerusform>%n pliki były już kompletne i nie zostały ponownie skonwertowane.</numerusform>
            <numerusform>%n plików było już kompletnych i nie zostało ponownie skonwertowanych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already there, complete, and were not converted again.</source>
        <translation>
            <numerusform>%n plik był już kompletny i nie został ponownie skonwertowany.</numerusform>
            <numerusform>%n pliki były już kompletne i nie zostały ponownie skonwertowane.</numerusform>
            <numerusform>%n plików było już kompletnych i nie zostało ponownie skonwertowanych.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TmainDlg</name>
    <message>
        <source>add video files</source>
        <translation>dodaj pliki wideo</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>start converting</source>
        <translation>rozpocznij konwersję</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Konwertuj</translation>
    </message>
    <message>
        <source>timestamp: 00:00:00</source>
        <translation>czas: 00:00:00</translation>
    </message>
    <message>
        <source>stop converting</source>
        <translation>zatrzymaj konwersję</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>online support</source>
        <translation>pomoc online</translation>
    </message>
    <message>
        <source>S&amp;upport</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>load list from a disk file</source>
        <translation>wczytaj listę z pliku</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksportuj</translation>
    </message>
    <message>
        <source>save list to a disk file</source>
        <translation>zapisz listę do pliku</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>0 files finished 0 of 0</source>
        <translation>0 plików, gotowe 0 z 0</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>delete selected item</source>
        <translation>usuń zaznaczony element</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Wy&amp;czyść</translation>
    </message>
    <message>
        <source>clear all items</source>
        <translation>usuń wszystkie elementy</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Właściwości</translation>
    </message>
    <message>
        <source>show properties</source>
        <translation>pokaż właściwości</translation>
    </message>
    <message>
        <source>&amp;Open output folder</source>
        <translation>&amp;Otwórz folder wyjściowy</translation>
    </message>
    <message>
        <source>open the folder of the output</source>
        <translation>otwórz folder wyniku</translation>
    </message>
    <message>
        <source>Show output &amp;file</source>
        <translation>Pokaż &amp;plik wyjściowy</translation>
    </message>
    <message>
        <source>show the converted file</source>
        <translation>pokaż skonwertowany plik</translation>
    </message>
    <message>
        <source>&amp;Simultaneous conversions</source>
        <translation>&amp;Konwersje równoległe</translation>
    </message>
    <message>
        <source>how many files convert at once</source>
        <translation>ile plików konwertować jednocześnie</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Postęp całkowity</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Pliki do konwersji</translation>
    </message>
    <message>
        <source>pause converting</source>
        <translation>wstrzymaj konwersję</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pau&amp;za</translation>
    </message>
    <message>
        <source>&amp;Add folder…</source>
        <translation>Dodaj &amp;folder…</translation>
    </message>
    <message>
        <source>add every video in a folder and its subfolders</source>
        <translation>dodaj wszystkie filmy z folderu i jego podfolderów</translation>
    </message>
    <message>
        <source>&amp;When the converted file exists</source>
        <translation>&amp;Gdy plik wyjściowy istnieje</translation>
    </message>
    <message>
        <source>what to do when a file of the output&apos;s name is already there</source>
        <translation>co zrobić, gdy plik o nazwie wyniku już istnieje</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Wznów</translation>
    </message>
    <message>
        <source>resume converting</source>
        <translation>wznów konwersję</translation>
    </message>
    <message>
        <source>&amp;Copy what already fits (faster, no loss of quality)</source>
        <translation>Kopiuj to, co &amp;już pasuje (szybciej, bez utraty jakości)</translation>
    </message>
    <message>
        <source>sound and picture that already are what the format makes are copied, not encoded again</source>
        <translation>dźwięk i obraz, które już są w docelowym formacie, są kopiowane, a nie kodowane ponownie</translation>
    </message>
</context>
</TS>
