<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>quelvid: cannot find the program&apos;s own folder: %1
</source>
        <translation>quelvid: impossibile trovare la cartella del programma: %1
</translation>
    </message>
    <message>
        <source>quelvid: cannot start %1: %2
</source>
        <translation>quelvid: impossibile avviare %1: %2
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
        <translation>quelvid: gli avvii successivi apriranno una propria finestra: %1
</translation>
    </message>
    <message>
        <source>quelvid: the list is not kept in %1 (another Quelvid window uses it, or it cannot be written)
</source>
        <translation>quelvid: la lista non viene conservata in %1 (un’altra finestra di Quelvid la usa, o non è scrivibile)
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l’opzione «%1» richiede un valore</translation>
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
Quelvid converte una lista di video con ffmpeg, un file dopo l’altro.

I file sulla riga di comando si aprono nella finestra di Quelvid in esecuzione,
o in una nuova se non ce n’è una: i file lista (.rfl) vengono importati
nell’ordine dato, e ogni altro file viene proposto nella finestra Aggiungi file.
Una cartella sta per tutti i file video e audio che contiene, sottocartelle
comprese, che vengono convertiti nelle stesse sottocartelle sotto la cartella di
destinazione scelta.

Opzioni:
  -h, --help     mostra questo aiuto ed esce
  -v, --version  mostra la versione ed esce
  --             tratta ogni argomento successivo come nome di file

Senza finestra (script, server, sistemi batch; vedi quelvid --convert --help):
  --convert      converte i file lista e i file dati, mostra l’avanzamento
                 ed esce con uno stato utilizzabile da uno script
  --list-formats mostra i formati, per numero e nome
</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>quelvid: the format list cannot be read: </source>
        <translation>quelvid: impossibile leggere la lista dei formati: </translation>
    </message>
    <message>
        <source>quelvid: unknown format &apos;%1&apos; (quelvid --list-formats lists them)</source>
        <translation>quelvid: formato sconosciuto «%1» (quelvid --list-formats li elenca)</translation>
    </message>
    <message>
        <source>  |  %1 at once</source>
        <translation>  |  %1 alla volta</translation>
    </message>
    <message>
        <source>%1  |  %2 converted, %3 failed  |  %4</source>
        <translation>%1  |  %2 convertiti, %3 non riusciti  |  %4</translation>
    </message>
    <message>
        <source>%1 converted %2 -&gt; %3 (%4 s)</source>
        <translation>%1 convertito: %2 -&gt; %3 (%4 s)</translation>
    </message>
    <message>
        <source>%1 stopped %2: %3</source>
        <translation>%1 interrotto: %2: %3</translation>
    </message>
    <message>
        <source>%1 failed %2: %3</source>
        <translation>%1 non riuscito: %2: %3</translation>
    </message>
    <message>
        <source>quelvid: stopping: the running encoders are asked to end</source>
        <translation>quelvid: interruzione: si chiede agli encoder in corso di terminare</translation>
    </message>
    <message>
        <source>%1 converting %2</source>
        <translation>%1 conversione di %2</translation>
    </message>
    <message>
        <source>quelvid: %1 converted, %2 failed</source>
        <translation>quelvid: %1 convertiti, %2 non riusciti</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, %1 interrotti</translation>
    </message>
    <message>
        <source>, %1 not started; elapsed %2</source>
        <translation>, %1 non avviati; tempo %2</translation>
    </message>
    <message>
        <source>quelvid: %1</source>
        <translation>quelvid: %1</translation>
    </message>
    <message>
        <source>quelvid: the output &quot;%1&quot; is not a folder</source>
        <translation>quelvid: la destinazione «%1» non è una cartella</translation>
    </message>
    <message>
        <source>quelvid: the folder &quot;%1&quot; cannot be read (%2); its files are left out</source>
        <translation>quelvid: impossibile leggere la cartella «%1» (%2); i suoi file vengono esclusi</translation>
    </message>
    <message>
        <source>quelvid: the folder &quot;%1&quot; holds no video or sound files</source>
        <translation>quelvid: la cartella «%1» non contiene file video o audio</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>in pausa</translation>
    </message>
    <message>
        <source>quelvid: the report &quot;%1&quot; cannot be written: %2; stopping</source>
        <translation>quelvid: impossibile scrivere il report «%1»: %2; interruzione</translation>
    </message>
    <message>
        <source>quelvid: finishing the running files; no further file will start (SIGUSR1)</source>
        <translation>quelvid: completamento dei file in corso; nessun altro file verrà avviato (SIGUSR1)</translation>
    </message>
    <message>
        <source>%1 skipped %2: %3 is already there</source>
        <translation>%1 saltato: %2: %3 esiste già</translation>
    </message>
    <message>
        <source>quelvid: stopped at once: the orderly end took too long
</source>
        <translation>quelvid: interrotto subito: la chiusura ordinata ha richiesto troppo tempo
</translation>
    </message>
    <message>
        <source>quelvid: paused</source>
        <translation>quelvid: in pausa</translation>
    </message>
    <message>
        <source>quelvid: going on</source>
        <translation>quelvid: ripresa</translation>
    </message>
    <message>
        <source>quelvid: finished the running files and started no more (SIGUSR1): %1 not started</source>
        <translation>quelvid: file in corso completati, nessun altro avviato (SIGUSR1): %1 non avviati</translation>
    </message>
    <message>
        <source>, %1 already there</source>
        <translation>, %1 già presenti</translation>
    </message>
    <message>
        <source>the report &quot;%1&quot; is not a regular file (a FIFO, socket or device); give the name of a file</source>
        <translation>il report «%1» non è un file normale (è un FIFO, un socket o un dispositivo); indicare il nome di un file</translation>
    </message>
    <message>
        <source>quelvid: the report &quot;%1&quot; is the input &quot;%2&quot;; give the report a name of its own</source>
        <translation>quelvid: il report «%1» coincide con l’input «%2»; dare al report un nome diverso</translation>
    </message>
    <message>
        <source>it took only part of a line</source>
        <translation>ha ricevuto solo parte di una riga</translation>
    </message>
    <message>
        <source>no format list found (looked for %1 and %2)</source>
        <translation>nessuna lista dei formati trovata (cercata in %1 e %2)</translation>
    </message>
    <message>
        <source>quelvid: format %1: %2</source>
        <translation>quelvid: formato %1: %2</translation>
    </message>
    <message>
        <source>quelvid: the format &apos;%1&apos; matches several; give one of them by its number or name:</source>
        <translation>quelvid: il formato «%1» corrisponde a più formati; indicarne uno con il suo numero o nome:</translation>
    </message>
    <message>
        <source>quelvid: the output folder &quot;%1&quot; cannot be made: %2</source>
        <translation>quelvid: impossibile creare la cartella di destinazione «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>option &apos;--format&apos; needs a format number or name</source>
        <translation>l’opzione «--format» richiede un numero o un nome di formato</translation>
    </message>
    <message>
        <source>option &apos;--output&apos; needs a folder</source>
        <translation>l’opzione «--output» richiede una cartella</translation>
    </message>
    <message>
        <source>option &apos;--report&apos; needs a file name</source>
        <translation>l’opzione «--report» richiede un nome di file</translation>
    </message>
    <message>
        <source>option &apos;--jobs&apos; needs a number or &apos;auto&apos;</source>
        <translation>l’opzione «--jobs» richiede un numero o «auto»</translation>
    </message>
    <message>
        <source>bad --jobs &apos;%1&apos;: give auto or a number from 1 to %2</source>
        <translation>--jobs «%1» non valido: indicare auto o un numero da 1 a %2</translation>
    </message>
    <message>
        <source>option &apos;--shard&apos; needs a value I/N</source>
        <translation>l’opzione «--shard» richiede un valore I/N</translation>
    </message>
    <message>
        <source>bad --shard &apos;%1&apos;: give I/N with 0 &lt;= I &lt; N</source>
        <translation>--shard «%1» non valido: indicare I/N con 0 &lt;= I &lt; N</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>--convert and --list-formats do not go together</source>
        <translation>--convert e --list-formats non vanno insieme</translation>
    </message>
    <message>
        <source>give --convert or --list-formats</source>
        <translation>indicare --convert o --list-formats</translation>
    </message>
    <message>
        <source>--list-formats takes no other options or files</source>
        <translation>--list-formats non accetta altre opzioni né file</translation>
    </message>
    <message>
        <source>no list file or file to convert</source>
        <translation>nessun file lista né file da convertire</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list file (.rfl): give its format with --format</source>
        <translation>«%1» non è un file lista (.rfl): indicarne il formato con --format</translation>
    </message>
    <message>
        <source>bad --existing &apos;%1&apos;: give rename, skip or replace</source>
        <translation>--existing «%1» non valido: indicare rename, skip o replace</translation>
    </message>
    <message>
        <source>--output and --output-beside do not go together</source>
        <translation>--output e --output-beside non vanno insieme</translation>
    </message>
    <message>
        <source>bad --copy &apos;%1&apos;: give yes or no</source>
        <translation>--copy «%1» non valido: indicare yes o no</translation>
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
Converte senza finestra: ogni riga dei file lista, e ogni altro file dato, viene convertito
da ffmpeg, nell’ordine della lista e per impostazione predefinita più di uno alla volta
(vedi --jobs), con gli stessi formati, nomi di destinazione e motivi di errore della
finestra di Quelvid. Una cartella sta per tutti i file video e audio che contiene,
sottocartelle comprese (tranne quelle nascoste), convertiti nelle stesse sottocartelle
sotto --output, o accanto a ciascun originale con --output-beside.

  --format N|NAME  il formato dei file che non sono file lista: il suo numero o il suo
                   nome, come li mostra --list-formats, un’estensione (mp4, webm: il primo
                   formato che la usa) o una parte del suo nome (h.265), senza distinguere
                   maiuscole e minuscole (le righe di un file lista mantengono il proprio
                   formato e la propria cartella)
  --output DIR     dove vengono convertiti quei file (predefinita: la cartella di
                   destinazione predefinita); creata se manca; i file di una cartella vanno
                   in sottocartelle con gli stessi nomi sotto DIR
  --output-beside  converte ciascuno di quei file nella sua cartella, accanto all’originale
  -j, --jobs N|auto  quanti file vengono convertiti alla volta: N, o auto (il valore
                   predefinito, salvo diversa indicazione di «Conversioni simultanee» nella
                   finestra), che trova il numero più veloce per ogni encoder mentre il
                   lavoro procede
  --shard I/N      converte solo le righe la cui posizione nell’intero input è I modulo N,
                   così che N processi, ciascuno con il proprio I, si dividano un unico
                   input
  --existing rename|skip|replace  quando c’è già un file completo con il nome della
                   destinazione: prende un nuovo nome (il valore predefinito, salvo diversa
                   impostazione nella finestra), salta l’elemento, o sostituisce il file
                   quando quello nuovo è completo
  --copy yes|no    copia audio e immagine che sono già come li produce il formato invece di
                   ricodificarli: più veloce, senza perdita di qualità (il valore
                   predefinito, salvo diversa impostazione nella finestra)
  --report FILE    aggiunge una riga JSON per elemento quando termina (input, output,
                   format, status, seconds, reason, copied); per un elemento convertito,
                   reason indica le tracce che il suo formato non poteva contenere
  -q, --quiet      mostra solo gli errori e il riepilogo

Ctrl+Z (SIGTSTP) mette in pausa gli encoder, poi il comando; fg o bg (SIGCONT) li fa
continuare. SIGUSR1 (kill -USR1) lascia finire i file in conversione e non ne avvia altri.

Stato di uscita: 0 ogni elemento convertito, 1 qualche elemento non riuscito o non avviato
(SIGUSR1), 2 un errore d’uso (nulla eseguito), 3 niente ha potuto partire (nessun encoder,
nessuna lista dei formati, una lista illeggibile), 130 o 143 interrotto da SIGINT o SIGTERM
(i file creati fino a quel momento vengono mantenuti).
</translation>
    </message>
</context>
<context>
    <name>InputProbe</name>
    <message>
        <source>a file of this format</source>
        <translation>un file di questo formato</translation>
    </message>
    <message>
        <source>a .%1 file</source>
        <translation>un file .%1</translation>
    </message>
    <message>
        <source>has no sound track to put in %1</source>
        <translation>non ha una traccia audio da inserire in %1</translation>
    </message>
    <message>
        <source>has no picture to put in %1</source>
        <translation>non ha immagini da inserire in %1</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>(unknown format, index %1)</source>
        <translation>(formato sconosciuto, indice %1)</translation>
    </message>
    <message>
        <source>[File Name]: </source>
        <translation>[Nome file]: </translation>
    </message>
    <message>
        <source>[format]: </source>
        <translation>[formato]: </translation>
    </message>
    <message>
        <source>[path]: </source>
        <translation>[percorso]: </translation>
    </message>
    <message>
        <source>
[error]: </source>
        <translation>
[errore]: </translation>
    </message>
    <message>
        <source>
[progress]: </source>
        <translation>
[avanzamento]: </translation>
    </message>
    <message>
        <source>
[at once]: %1%2</source>
        <translation>
[alla volta]: %1%2</translation>
    </message>
    <message>
        <source> (Automatic)</source>
        <translation> (Automatico)</translation>
    </message>
    <message>
        <source>
[output]: </source>
        <translation>
[destinazione]: </translation>
    </message>
    <message>
        <source>
[already there]: </source>
        <translation>
[già presente]: </translation>
    </message>
    <message>
        <source>
[left out]: </source>
        <translation>
[escluso]: </translation>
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
        <translation>&amp;Incolla</translation>
    </message>
</context>
<context>
    <name>SimpleXml</name>
    <message>
        <source>Invalid Document: %1</source>
        <translation>Documento non valido: %1</translation>
    </message>
    <message>
        <source>The document is too large</source>
        <translation>Il documento è troppo grande</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Il file è troppo grande</translation>
    </message>
    <message>
        <source>No root element</source>
        <translation>Nessun elemento radice</translation>
    </message>
    <message>
        <source>Unexpected text after the root element</source>
        <translation>Testo inatteso dopo l’elemento radice</translation>
    </message>
    <message>
        <source>Unexpected end of file</source>
        <translation>Fine del file inattesa</translation>
    </message>
    <message>
        <source>Invalid character in processing instruction</source>
        <translation>Carattere non valido in un’istruzione di elaborazione</translation>
    </message>
    <message>
        <source>Invalid character in comment</source>
        <translation>Carattere non valido in un commento</translation>
    </message>
    <message>
        <source>Unexpected text in file prolog</source>
        <translation>Testo inatteso nel prologo del file</translation>
    </message>
    <message>
        <source>Invalid character in document type declaration</source>
        <translation>Carattere non valido nella dichiarazione del tipo di documento</translation>
    </message>
    <message>
        <source>Invalid start tag</source>
        <translation>Tag di apertura non valido</translation>
    </message>
    <message>
        <source>Invalid element name</source>
        <translation>Nome di elemento non valido</translation>
    </message>
    <message>
        <source>Invalid attribute</source>
        <translation>Attributo non valido</translation>
    </message>
    <message>
        <source>Invalid character in text</source>
        <translation>Carattere non valido nel testo</translation>
    </message>
    <message>
        <source>Invalid end tag</source>
        <translation>Tag di chiusura non valido</translation>
    </message>
    <message>
        <source>End tag does not match start tag</source>
        <translation>Il tag di chiusura non corrisponde al tag di apertura</translation>
    </message>
    <message>
        <source>Invalid character in CDATA section</source>
        <translation>Carattere non valido in una sezione CDATA</translation>
    </message>
    <message>
        <source>Unexpected markup</source>
        <translation>Markup inatteso</translation>
    </message>
</context>
<context>
    <name>SizeFit</name>
    <message>
        <source>is %1 long; it cannot fit in %2</source>
        <extracomment>Why an input cannot be fitted into a size: &quot;is 2 h 10 min long; it cannot fit in 10 MB&quot;.</extracomment>
        <translation>dura %1; non può stare in %2</translation>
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
        <translation>la sua durata non è nota, quindi non si può adattarlo a %1</translation>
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
        <translation>traccia %1</translation>
    </message>
    <message>
        <source>the %1 sound track was left out: a .%2 file holds one</source>
        <extracomment>%1 is a language (&quot;German&quot;), %2 a file extension.</extracomment>
        <translation>la traccia audio in %1 è stata esclusa: un file .%2 ne contiene una sola</translation>
    </message>
    <message>
        <source>the sound track “%1” was left out: a .%2 file holds one</source>
        <translation>la traccia audio «%1» è stata esclusa: un file .%2 ne contiene una sola</translation>
    </message>
    <message>
        <source>sound track %1 was left out: a .%2 file holds one</source>
        <translation>la traccia audio %1 è stata esclusa: un file .%2 ne contiene una sola</translation>
    </message>
    <message numerus="yes">
        <source>%n sound tracks were left out (%1): a .%2 file holds one</source>
        <extracomment>%1 lists the tracks (&quot;English, “Commentary”, track 4&quot;), %2 is a file extension.</extracomment>
        <translation>
            <numerusform>%n traccia audio è stata esclusa (%1): un file .%2 ne contiene una sola</numerusform>
            <numerusform>%n tracce audio sono state escluse (%1): un file .%2 ne contiene una sola</numerusform>
        </translation>
    </message>
    <message>
        <source>a second picture stream was left out: the converted file gets one picture</source>
        <translation>un secondo flusso di immagini è stato escluso: il file convertito ne ha uno solo</translation>
    </message>
    <message numerus="yes">
        <source>%n more picture streams were left out: the converted file gets one picture</source>
        <translation>
            <numerusform>%n altro flusso di immagini è stato escluso: il file convertito ne ha uno solo</numerusform>
            <numerusform>altri %n flussi di immagini sono stati esclusi: il file convertito ne ha uno solo</numerusform>
        </translation>
    </message>
    <message>
        <source>the cover picture was left out</source>
        <translation>l’immagine di copertina è stata esclusa</translation>
    </message>
    <message numerus="yes">
        <source>%n cover pictures were left out</source>
        <translation>
            <numerusform>%n immagine di copertina è stata esclusa</numerusform>
            <numerusform>%n immagini di copertina sono state escluse</numerusform>
        </translation>
    </message>
    <message>
        <source>the subtitle track cannot go into a .%1 file</source>
        <translation>la traccia dei sottotitoli non può entrare in un file .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n traccia di sottotitoli non può entrare in un file .%1</numerusform>
            <numerusform>%n tracce di sottotitoli non possono entrare in un file .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the subtitle track was left out: this format takes none</source>
        <translation>la traccia dei sottotitoli è stata esclusa: questo formato non ne accetta</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks were left out: this format takes none</source>
        <translation>
            <numerusform>%n traccia di sottotitoli è stata esclusa: questo formato non ne accetta</numerusform>
            <numerusform>%n tracce di sottotitoli sono state escluse: questo formato non ne accetta</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture subtitle track cannot go into a .%1 file</source>
        <translation>la traccia di sottotitoli in formato immagine non può entrare in un file .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n traccia di sottotitoli in formato immagine non può entrare in un file .%1</numerusform>
            <numerusform>%n tracce di sottotitoli in formato immagine non possono entrare in un file .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>a subtitle track of a kind a .%1 file cannot hold was left out</source>
        <translation>è stata esclusa una traccia di sottotitoli di un tipo che un file .%1 non può contenere</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks of a kind a .%1 file cannot hold were left out</source>
        <translation>
            <numerusform>è stata esclusa %n traccia di sottotitoli di un tipo che un file .%1 non può contenere</numerusform>
            <numerusform>sono state escluse %n tracce di sottotitoli di un tipo che un file .%1 non può contenere</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached font cannot go into a .%1 file</source>
        <translation>il font allegato non può entrare in un file .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n attached fonts cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n font allegato non può entrare in un file .%1</numerusform>
            <numerusform>%n font allegati non possono entrare in un file .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached file cannot go into a .%1 file</source>
        <translation>il file allegato non può entrare in un file .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n attached files cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n file allegato non può entrare in un file .%1</numerusform>
            <numerusform>%n file allegati non possono entrare in un file .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the chapters were left out: a .%1 file cannot hold them</source>
        <translation>i capitoli sono stati esclusi: un file .%1 non può contenerli</translation>
    </message>
</context>
<context>
    <name>TCommand</name>
    <message>
        <source>Quelvid needs ffmpeg to convert. It looked for %1 and for ffmpeg on the PATH (%2), and found neither. Install ffmpeg (apt install ffmpeg) and try again.</source>
        <translation>Quelvid ha bisogno di ffmpeg per convertire. Ha cercato %1 e ffmpeg nel PATH (%2), senza trovare né l&apos;uno né l&apos;altro. Installa ffmpeg (apt install ffmpeg) e riprova.</translation>
    </message>
    <message>
        <source>its format is not in the format list (the list was made with another one)</source>
        <translation>il suo formato non è nella lista dei formati (la lista è stata creata con un&apos;altra)</translation>
    </message>
    <message>
        <source>stopped; the partial output was kept: %1</source>
        <translation>interrotto; il file parziale è stato conservato: %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>not finished within %1 s</source>
        <translation>non terminato entro %1 s</translation>
    </message>
    <message>
        <source>no output for %1 s</source>
        <translation>nessun output da %1 s</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t exist.</source>
        <translation>%1 non esiste.</translation>
    </message>
    <message>
        <source>the encoder ended with exit code %1</source>
        <translation>l&apos;encoder è terminato con codice di uscita %1</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>l&apos;encoder non ha scritto nulla</translation>
    </message>
    <message>
        <source>the encoder ran out of memory</source>
        <translation>l&apos;encoder ha esaurito la memoria</translation>
    </message>
    <message>
        <source>the encoder was killed (signal %1)</source>
        <translation>l&apos;encoder è stato terminato (segnale %1)</translation>
    </message>
    <message>
        <source>another program put a file at the output&apos;s name while it was converted; that file was left as it is</source>
        <translation>un altro programma ha creato un file con il nome della destinazione durante la conversione; quel file è stato lasciato com&apos;è</translation>
    </message>
    <message>
        <source>came to %1, more than the %2 it has to fit in</source>
        <translation>è arrivato a %1, più dei %2 in cui deve stare</translation>
    </message>
    <message>
        <source>found no folder for the statistics of its two passes: %1</source>
        <translation>nessuna cartella trovata per le statistiche delle sue due passate: %1</translation>
    </message>
</context>
<context>
    <name>TDesktopSession</name>
    <message>
        <source>Converting 1 file</source>
        <translation>Conversione di 1 file</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Conversione di %n file</numerusform>
            <numerusform>Conversione di %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Apri cartella di destinazione</translation>
    </message>
</context>
<context>
    <name>TFSProgressBar</name>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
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
        <translation>cartella di destinazione (vuota: predefinita)</translation>
    </message>
    <message>
        <source>directory select</source>
        <translation>scegli cartella</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save Directory</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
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
        <translation>Proprietà dell&apos;elemento</translation>
    </message>
    <message>
        <source>Copy &amp;details</source>
        <translation>Copia &amp;dettagli</translation>
    </message>
    <message>
        <source>(format %1 is not in the format list)</source>
        <translation>(il formato %1 non è nella lista dei formati)</translation>
    </message>
    <message>
        <source>file name: %1</source>
        <translation>nome file: %1</translation>
    </message>
    <message>
        <source>file size: %1 Bytes</source>
        <translation>dimensione file: %1 byte</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>errore: %1</translation>
    </message>
    <message>
        <source>output: %1</source>
        <translation>destinazione: %1</translation>
    </message>
    <message>
        <source>encoding time: %1 s</source>
        <translation>tempo di codifica: %1 s</translation>
    </message>
    <message>
        <source>copied without encoding: the picture and the sound</source>
        <translation>copiati senza ricodifica: l’immagine e l’audio</translation>
    </message>
    <message>
        <source>copied without encoding: the picture</source>
        <translation>copiata senza ricodifica: l’immagine</translation>
    </message>
    <message>
        <source>copied without encoding: the sound</source>
        <translation>copiato senza ricodifica: l’audio</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>escluso: %1</translation>
    </message>
</context>
<context>
    <name>TSessionKeeper</name>
    <message>
        <source>Quelvid did not close properly the last time it ran. </source>
        <translation>Quelvid non è stato chiuso correttamente l&apos;ultima volta. </translation>
    </message>
    <message numerus="yes">
        <source>Its list of %n file is back, and all of them were converted.</source>
        <translation>
            <numerusform>La sua lista di %n file è tornata, e la conversione era già completa.</numerusform>
            <numerusform>La sua lista di %n file è tornata, e la conversione era già completa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list of %n files is back, and all of them were converted.</source>
        <translation>
            <numerusform>La sua lista di %n file è tornata, e la conversione era già completa.</numerusform>
            <numerusform>La sua lista di %n file è tornata, e la conversione era già completa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n file is left to convert, and Convert goes on with it.</source>
        <translation>
            <numerusform>La lista è tornata: resta da convertire %1 file su %n, e Converti riprende da lì.</numerusform>
            <numerusform>La lista è tornata: resta da convertire %1 file su %n, e Converti riprende da lì.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n files is left to convert, and Convert goes on with it.</source>
        <translation>
            <numerusform>La lista è tornata: resta da convertire %1 file su %n, e Converti riprende da lì.</numerusform>
            <numerusform>La lista è tornata: resta da convertire %1 file su %n, e Converti riprende da lì.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n files are left to convert, and Convert goes on with them.</source>
        <translation>
            <numerusform>La lista è tornata: restano da convertire %1 file su %n, e Converti riprende da lì.</numerusform>
            <numerusform>La lista è tornata: restano da convertire %1 file su %n, e Converti riprende da lì.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were left as they are: they are not the partial outputs that Quelvid made before it was cut off.</source>
        <translation>Questi file sono stati lasciati com&apos;erano: non sono i file parziali che Quelvid aveva creato prima di essere interrotto.</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>the running Quelvid window did not take the files (%1)</source>
        <translation>la finestra di Quelvid aperta non ha accettato i file (%1)</translation>
    </message>
    <message>
        <source>no private folder for the socket</source>
        <translation>nessuna cartella privata per il socket</translation>
    </message>
</context>
<context>
    <name>TTreeManager</name>
    <message>
        <source>converting %1</source>
        <translation>conversione %1</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>conversione in corso</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>convertito</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>non riuscito: %1</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>unknown format</source>
        <translation>formato sconosciuto</translation>
    </message>
    <message>
        <source>%1, to %2</source>
        <translation>%1, in %2</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>già presente</translation>
    </message>
</context>
<context>
    <name>TUIHook</name>
    <message>
        <source>Ruxo File List File (*.rfl)|*.rfl</source>
        <translation>File lista Ruxo (*.rfl)|*.rfl</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatico</translation>
    </message>
    <message>
        <source>as many at once as converts fastest</source>
        <translation>quanti alla volta convertono più in fretta</translation>
    </message>
    <message>
        <source>&amp;1 at a time</source>
        <translation>&amp;1 alla volta</translation>
    </message>
    <message>
        <source>one file after another</source>
        <translation>un file dopo l&apos;altro</translation>
    </message>
    <message>
        <source>&amp;%1 at once</source>
        <translation>&amp;%1 alla volta</translation>
    </message>
    <message>
        <source>%1 at once</source>
        <translation>%1 alla volta</translation>
    </message>
    <message numerus="yes">
        <source>%n files side by side</source>
        <translation>
            <numerusform>%n file in parallelo</numerusform>
            <numerusform>%n file in parallelo</numerusform>
        </translation>
    </message>
    <message>
        <source>These folders could not be read; their files are left out:</source>
        <translation>Impossibile leggere queste cartelle; i loro file vengono esclusi:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altra</numerusform>
            <numerusform>e altre %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no video or sound files.</source>
        <translation>La cartella «%1» non contiene file video o audio.</translation>
    </message>
    <message>
        <source>Make a &amp;new name</source>
        <translation>Usa un &amp;nuovo nome</translation>
    </message>
    <message>
        <source>keep the file that is there; the new one takes the next free name</source>
        <translation>mantiene il file esistente; quello nuovo prende il primo nome libero</translation>
    </message>
    <message>
        <source>&amp;Skip the file</source>
        <translation>Sal&amp;ta il file</translation>
    </message>
    <message>
        <source>a complete file there means the item is done</source>
        <translation>se c&apos;è già un file completo, l&apos;elemento è fatto</translation>
    </message>
    <message>
        <source>&amp;Replace it</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>the new file replaces the old one once it is complete</source>
        <translation>il nuovo file sostituisce il vecchio quando è completo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Looking for video and sound files in &quot;%1&quot;
%2 found in %3 folders</source>
        <translation>Ricerca di file video e audio in «%1»
%2 trovati in %3 cartelle</translation>
    </message>
    <message>
        <source>All Supported Formats</source>
        <translation>Tutti i formati supportati</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>No program on this computer opens web pages. The address is:
%1</source>
        <translation>Nessun programma di questo computer apre le pagine web. L’indirizzo è:
%1</translation>
    </message>
    <message>
        <source>No program on this computer opens folders. The folder is:
%1</source>
        <translation>Nessun programma di questo computer apre le cartelle. La cartella è:
%1</translation>
    </message>
</context>
<context>
    <name>TaddDlg</name>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>file count: %1</source>
        <translation>numero di file: %1</translation>
    </message>
    <message>
        <source>Ready to go...click OK</source>
        <translation>Pronto... fai clic su OK</translation>
    </message>
    <message>
        <source>Cancel the operation...click Cancel</source>
        <translation>Annulla l&apos;operazione... fai clic su Annulla</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>formato: %1</translation>
    </message>
    <message>
        <source>save to: %1</source>
        <translation>salva in: %1</translation>
    </message>
    <message>
        <source>use global path</source>
        <translation>cartella predefinita</translation>
    </message>
    <message>
        <source>beside each original</source>
        <translation>accanto all&apos;originale</translation>
    </message>
    <message>
        <source>convert each file into its own folder, next to the original</source>
        <translation>converte ogni file nella propria cartella, accanto all&apos;originale</translation>
    </message>
    <message>
        <source>save to: beside each original</source>
        <translation>salva: accanto all&apos;originale</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file «%1». %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, finished %1 of %2</source>
        <translation>
            <numerusform>%n file, %1 di %2 completati</numerusform>
            <numerusform>%n file, %1 di %2 completati</numerusform>
        </translation>
    </message>
    <message>
        <source>timestamp: </source>
        <translation>tempo: </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, circa %1 rimanenti</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>Congratulations, works done!</source>
        <translation>Complimenti, tutto convertito!</translation>
    </message>
    <message>
        <source>No file was converted: the encoder could not be started (tried %1).</source>
        <translation>Nessun file è stato convertito: impossibile avviare l&apos;encoder (provato %1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file converted. %2 failed: hover over a red row to see why.</source>
        <translation>
            <numerusform>%1 di %n file convertiti. %2 non riusciti: passa il mouse su una riga rossa per vedere il motivo.</numerusform>
            <numerusform>%1 di %n file convertiti. %2 non riusciti: passa il mouse su una riga rossa per vedere il motivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files converted. %2 failed: hover over a red row to see why.</source>
        <translation>
            <numerusform>%1 di %n file convertiti. %2 non riusciti: passa il mouse su una riga rossa per vedere il motivo.</numerusform>
            <numerusform>%1 di %n file convertiti. %2 non riusciti: passa il mouse su una riga rossa per vedere il motivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n file converted.</source>
        <translation>
            <numerusform>Interrotto: %1 di %n file convertiti.</numerusform>
            <numerusform>Interrotto: %1 di %n file convertiti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted.</source>
        <translation>
            <numerusform>Interrotto: %1 di %n file convertiti.</numerusform>
            <numerusform>Interrotto: %1 di %n file convertiti.</numerusform>
        </translation>
    </message>
    <message>
        <source>System Error.  Code: %1.
%2</source>
        <translation>Errore di sistema.  Codice: %1.
%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un valore intero valido</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already there, complete, and was not converted again.</source>
        <translation>
            <numerusform>%n file era già presente, completo, e non è stato riconvertito.</numerusform>
            <numerusform>%n file erano già presenti, completi, e non sono stati riconvertiti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already there, complete, and were not converted again.</source>
        <translation>
            <numerusform>%n file era già presente, completo, e non è stato riconvertito.</numerusform>
            <numerusform>%n file erano già presenti, completi, e non sono stati riconvertiti.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TmainDlg</name>
    <message>
        <source>add video files</source>
        <translation>aggiungi file video</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>cerca aggiornamenti</translation>
    </message>
    <message>
        <source>start converting</source>
        <translation>avvia la conversione</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Converti</translation>
    </message>
    <message>
        <source>timestamp: 00:00:00</source>
        <translation>tempo: 00:00:00</translation>
    </message>
    <message>
        <source>stop converting</source>
        <translation>interrompi la conversione</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>online support</source>
        <translation>supporto online</translation>
    </message>
    <message>
        <source>S&amp;upport</source>
        <translation>S&amp;upporto</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>load list from a disk file</source>
        <translation>carica la lista da un file</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>save list to a disk file</source>
        <translation>salva la lista in un file</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>0 files finished 0 of 0</source>
        <translation>0 file, 0 di 0 completati</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>delete selected item</source>
        <translation>elimina l&apos;elemento selezionato</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Svuota</translation>
    </message>
    <message>
        <source>clear all items</source>
        <translation>rimuovi tutti gli elementi</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Proprietà</translation>
    </message>
    <message>
        <source>show properties</source>
        <translation>mostra le proprietà</translation>
    </message>
    <message>
        <source>&amp;Open output folder</source>
        <translation>Apri cartella di &amp;destinazione</translation>
    </message>
    <message>
        <source>open the folder of the output</source>
        <translation>apri la cartella del file convertito</translation>
    </message>
    <message>
        <source>Show output &amp;file</source>
        <translation>Mostra il &amp;file convertito</translation>
    </message>
    <message>
        <source>show the converted file</source>
        <translation>mostra il file convertito</translation>
    </message>
    <message>
        <source>&amp;Simultaneous conversions</source>
        <translation>&amp;Conversioni simultanee</translation>
    </message>
    <message>
        <source>how many files convert at once</source>
        <translation>quanti file convertire alla volta</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Avanzamento totale</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>File da convertire</translation>
    </message>
    <message>
        <source>pause converting</source>
        <translation>metti in pausa la conversione</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Add folder…</source>
        <translation>&amp;Aggiungi cartella…</translation>
    </message>
    <message>
        <source>add every video in a folder and its subfolders</source>
        <translation>aggiungi tutti i video di una cartella e delle sue sottocartelle</translation>
    </message>
    <message>
        <source>&amp;When the converted file exists</source>
        <translation>Se il file convertito esiste &amp;già</translation>
    </message>
    <message>
        <source>what to do when a file of the output&apos;s name is already there</source>
        <translation>cosa fare quando esiste già un file con il nome della destinazione</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Riprendi</translation>
    </message>
    <message>
        <source>resume converting</source>
        <translation>riprendi la conversione</translation>
    </message>
    <message>
        <source>&amp;Copy what already fits (faster, no loss of quality)</source>
        <translation>C&amp;opia ciò che è già adatto (più veloce, senza perdita di qualità)</translation>
    </message>
    <message>
        <source>sound and picture that already are what the format makes are copied, not encoded again</source>
        <translation>audio e immagine già nel formato di destinazione vengono copiati, non ricodificati</translation>
    </message>
</context>
</TS>
