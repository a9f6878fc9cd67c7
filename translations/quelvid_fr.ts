<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>quelvid: cannot find the program&apos;s own folder: %1
</source>
        <translation>quelvid&#xa0;: impossible de trouver le dossier du programme&#xa0;: %1
</translation>
    </message>
    <message>
        <source>quelvid: cannot start %1: %2
</source>
        <translation>quelvid&#xa0;: impossible de lancer %1&#xa0;: %2
</translation>
    </message>
    <message>
        <source>quelvid: %1
</source>
        <translation>quelvid&#xa0;: %1
</translation>
    </message>
    <message>
        <source>quelvid: later starts will open a window of their own: %1
</source>
        <translation>quelvid&#xa0;: les lancements suivants ouvriront leur propre fenêtre&#xa0;: %1
</translation>
    </message>
    <message>
        <source>quelvid: the list is not kept in %1 (another Quelvid window uses it, or it cannot be written)
</source>
        <translation>quelvid&#xa0;: la liste n’est pas conservée dans %1 (une autre fenêtre Quelvid l’utilise, ou il est impossible d’y écrire)
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l’option «&#xa0;%1&#xa0;» attend une valeur</translation>
    </message>
    <message>
        <source>Usage: quelvid [--help] [--version] [--] [FILE | FOLDER]...
       quelvid --convert [OPTION...] (LIST.rfl | FILE | FOLDER)...
       quelvid --list-formats
</source>
        <translation>Usage&#xa0;: quelvid [--help] [--version] [--] [FILE | FOLDER]...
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
Quelvid convertit une liste de vidéos avec ffmpeg, un fichier après l’autre.

Les fichiers donnés sur la ligne de commande s’ouvrent dans la fenêtre Quelvid
en cours, ou dans une nouvelle si aucune n’est ouverte&#xa0;: les fichiers liste
(.rfl) sont importés dans l’ordre donné, et tout autre fichier est proposé dans
la boîte «&#xa0;Ajouter des fichiers&#xa0;». Un dossier représente tous les fichiers vidéo
et audio qu’il contient, sous-dossiers compris, qui sont convertis dans les
mêmes sous-dossiers sous le dossier de sortie choisi.

Options&#xa0;:
  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter
  --             traiter chaque argument suivant comme un nom de fichier

Sans fenêtre (scripts, serveurs, lots&#xa0;; voir quelvid --convert --help)&#xa0;:
  --convert      convertir les fichiers liste et fichiers donnés, afficher la
                 progression et quitter avec un statut exploitable par un script
  --list-formats afficher les formats, par numéro et par nom
</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>quelvid: the format list cannot be read: </source>
        <translation>quelvid&#xa0;: impossible de lire la liste de formats&#xa0;: </translation>
    </message>
    <message>
        <source>quelvid: unknown format &apos;%1&apos; (quelvid --list-formats lists them)</source>
        <translation>quelvid&#xa0;: format inconnu «&#xa0;%1&#xa0;» (quelvid --list-formats les affiche)</translation>
    </message>
    <message>
        <source>  |  %1 at once</source>
        <translation>  |  %1 à la fois</translation>
    </message>
    <message>
        <source>%1  |  %2 converted, %3 failed  |  %4</source>
        <translation>%1  |  %2 convertis, %3 en échec  |  %4</translation>
    </message>
    <message>
        <source>%1 converted %2 -&gt; %3 (%4 s)</source>
        <translation>%1 converti&#xa0;: %2 -&gt; %3 (%4&#xa0;s)</translation>
    </message>
    <message>
        <source>%1 stopped %2: %3</source>
        <translation>%1 arrêté&#xa0;: %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 failed %2: %3</source>
        <translation>%1 en échec&#xa0;: %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>quelvid: stopping: the running encoders are asked to end</source>
        <translation>quelvid&#xa0;: arrêt en cours&#xa0;: les encodeurs en marche sont priés de s’arrêter</translation>
    </message>
    <message>
        <source>%1 converting %2</source>
        <translation>%1 conversion de %2</translation>
    </message>
    <message>
        <source>quelvid: %1 converted, %2 failed</source>
        <translation>quelvid&#xa0;: %1 convertis, %2 en échec</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, %1 arrêtés</translation>
    </message>
    <message>
        <source>, %1 not started; elapsed %2</source>
        <translation>, %1 non commencés&#xa0;; durée %2</translation>
    </message>
    <message>
        <source>quelvid: %1</source>
        <translation>quelvid&#xa0;: %1</translation>
    </message>
    <message>
        <source>quelvid: the output &quot;%1&quot; is not a folder</source>
        <translation>quelvid&#xa0;: la sortie «&#xa0;%1&#xa0;» n’est pas un dossier</translation>
    </message>
    <message>
        <source>quelvid: the folder &quot;%1&quot; cannot be read (%2); its files are left out</source>
        <translation>quelvid&#xa0;: impossible de lire le dossier «&#xa0;%1&#xa0;» (%2)&#xa0;; ses fichiers sont laissés de côté</translation>
    </message>
    <message>
        <source>quelvid: the folder &quot;%1&quot; holds no video or sound files</source>
        <translation>quelvid&#xa0;: le dossier «&#xa0;%1&#xa0;» ne contient aucun fichier vidéo ou audio</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>quelvid: the report &quot;%1&quot; cannot be written: %2; stopping</source>
        <translation>quelvid&#xa0;: impossible d’écrire le rapport «&#xa0;%1&#xa0;»&#xa0;: %2&#xa0;; arrêt</translation>
    </message>
    <message>
        <source>quelvid: finishing the running files; no further file will start (SIGUSR1)</source>
        <translation>quelvid&#xa0;: fin des fichiers en cours&#xa0;; aucun autre fichier ne sera lancé (SIGUSR1)</translation>
    </message>
    <message>
        <source>%1 skipped %2: %3 is already there</source>
        <translation>%1 ignoré&#xa0;: %2&#xa0;: %3 existe déjà</translation>
    </message>
    <message>
        <source>quelvid: stopped at once: the orderly end took too long
</source>
        <translation>quelvid&#xa0;: arrêt immédiat&#xa0;: l’arrêt normal a pris trop de temps
</translation>
    </message>
    <message>
        <source>quelvid: paused</source>
        <translation>quelvid&#xa0;: en pause</translation>
    </message>
    <message>
        <source>quelvid: going on</source>
        <translation>quelvid&#xa0;: reprise</translation>
    </message>
    <message>
        <source>quelvid: finished the running files and started no more (SIGUSR1): %1 not started</source>
        <translation>quelvid&#xa0;: fichiers en cours terminés, aucun autre lancé (SIGUSR1)&#xa0;: %1 non commencés</translation>
    </message>
    <message>
        <source>, %1 already there</source>
        <translation>, %1 déjà présents</translation>
    </message>
    <message>
        <source>the report &quot;%1&quot; is not a regular file (a FIFO, socket or device); give the name of a file</source>
        <translation>le rapport «&#xa0;%1&#xa0;» n’est pas un fichier ordinaire (FIFO, socket ou périphérique)&#xa0;; donnez le nom d’un fichier</translation>
    </message>
    <message>
        <source>quelvid: the report &quot;%1&quot; is the input &quot;%2&quot;; give the report a name of its own</source>
        <translation>quelvid&#xa0;: le rapport «&#xa0;%1&#xa0;» est l’entrée «&#xa0;%2&#xa0;»&#xa0;; donnez au rapport un nom à lui</translation>
    </message>
    <message>
        <source>it took only part of a line</source>
        <translation>il n’a reçu qu’une partie d’une ligne</translation>
    </message>
    <message>
        <source>no format list found (looked for %1 and %2)</source>
        <translation>aucune liste de formats trouvée (cherchée dans %1 et %2)</translation>
    </message>
    <message>
        <source>quelvid: format %1: %2</source>
        <translation>quelvid&#xa0;: format %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>quelvid: the format &apos;%1&apos; matches several; give one of them by its number or name:</source>
        <translation>quelvid&#xa0;: le format «&#xa0;%1&#xa0;» correspond à plusieurs formats&#xa0;; donnez-en un par son numéro ou son nom&#xa0;:</translation>
    </message>
    <message>
        <source>quelvid: the output folder &quot;%1&quot; cannot be made: %2</source>
        <translation>quelvid&#xa0;: impossible de créer le dossier de sortie «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>option &apos;--format&apos; needs a format number or name</source>
        <translation>l’option «&#xa0;--format&#xa0;» attend un numéro ou un nom de format</translation>
    </message>
    <message>
        <source>option &apos;--output&apos; needs a folder</source>
        <translation>l’option «&#xa0;--output&#xa0;» attend un dossier</translation>
    </message>
    <message>
        <source>option &apos;--report&apos; needs a file name</source>
        <translation>l’option «&#xa0;--report&#xa0;» attend un nom de fichier</translation>
    </message>
    <message>
        <source>option &apos;--jobs&apos; needs a number or &apos;auto&apos;</source>
        <translation>l’option «&#xa0;--jobs&#xa0;» attend un nombre ou «&#xa0;auto&#xa0;»</translation>
    </message>
    <message>
        <source>bad --jobs &apos;%1&apos;: give auto or a number from 1 to %2</source>
        <translation>--jobs «&#xa0;%1&#xa0;» incorrect&#xa0;: donnez auto ou un nombre de 1 à %2</translation>
    </message>
    <message>
        <source>option &apos;--shard&apos; needs a value I/N</source>
        <translation>l’option «&#xa0;--shard&#xa0;» attend une valeur I/N</translation>
    </message>
    <message>
        <source>bad --shard &apos;%1&apos;: give I/N with 0 &lt;= I &lt; N</source>
        <translation>--shard «&#xa0;%1&#xa0;» incorrect&#xa0;: donnez I/N avec 0 &lt;= I &lt; N</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--convert and --list-formats do not go together</source>
        <translation>--convert et --list-formats ne vont pas ensemble</translation>
    </message>
    <message>
        <source>give --convert or --list-formats</source>
        <translation>donnez --convert ou --list-formats</translation>
    </message>
    <message>
        <source>--list-formats takes no other options or files</source>
        <translation>--list-formats ne prend aucune autre option ni aucun fichier</translation>
    </message>
    <message>
        <source>no list file or file to convert</source>
        <translation>aucun fichier liste ni fichier à convertir</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list file (.rfl): give its format with --format</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier liste (.rfl)&#xa0;: donnez son format avec --format</translation>
    </message>
    <message>
        <source>bad --existing &apos;%1&apos;: give rename, skip or replace</source>
        <translation>--existing «&#xa0;%1&#xa0;» incorrect&#xa0;: donnez rename, skip ou replace</translation>
    </message>
    <message>
        <source>--output and --output-beside do not go together</source>
        <translation>--output et --output-beside ne vont pas ensemble</translation>
    </message>
    <message>
        <source>bad --copy &apos;%1&apos;: give yes or no</source>
        <translation>--copy «&#xa0;%1&#xa0;» incorrect&#xa0;: donnez yes ou no</translation>
    </message>
    <message>
        <source>Usage: quelvid --convert [--format N|NAME] [--output DIR] [--jobs N|auto] [--shard I/N]
                         [--existing rename|skip|replace] [--copy yes|no] [--report FILE]
                         [--quiet] [--output-beside] (LIST.rfl | FILE | FOLDER)...
       quelvid --list-formats
</source>
        <translation>Usage&#xa0;: quelvid --convert [--format N|NAME] [--output DIR] [--jobs N|auto]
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
Convertit sans fenêtre : chaque ligne des fichiers liste, et chaque autre fichier donné,
est converti par ffmpeg, dans l’ordre de la liste et par défaut plusieurs à la fois (voir
--jobs), avec les mêmes formats, noms de sortie et raisons d’échec que la fenêtre Quelvid.
Un dossier représente tous les fichiers vidéo et audio qu’il contient, sous-dossiers
compris (sauf ceux qui sont cachés), convertis dans les mêmes sous-dossiers sous --output,
ou à côté de chaque original avec --output-beside.

  --format N|NAME  le format des fichiers qui ne sont pas des fichiers liste : son numéro
                   ou son nom, tels que --list-formats les affiche, une extension (mp4,
                   webm : le premier format qui l’a) ou une partie de son nom (h.265), sans
                   tenir compte de la casse (les lignes d’un fichier liste gardent leur
                   propre format et leur propre dossier)
  --output DIR     où ces fichiers sont convertis (par défaut : le dossier de sortie par
                   défaut) ; créé s’il n’existe pas ; les fichiers d’un dossier vont dans
                   des sous-dossiers de même nom sous DIR
  --output-beside  convertir chacun de ces fichiers dans son propre dossier, à côté de
                   l’original
  -j, --jobs N|auto  combien de fichiers sont convertis à la fois : N, ou auto (par défaut,
                   sauf si « Conversions simultanées » dans la fenêtre dit autre chose),
                   qui trouve le nombre le plus rapide pour chaque encodeur pendant que le
                   lot tourne
  --shard I/N      ne convertir que les lignes dont la position dans toute l’entrée vaut I
                   modulo N, pour que N processus, chacun avec son propre I, se partagent
                   une même entrée
  --existing rename|skip|replace  quand un fichier complet au nom de la sortie existe déjà
                   : prendre un nouveau nom (par défaut, sauf si le réglage de la fenêtre
                   dit autre chose), ignorer l’élément, ou remplacer le fichier une fois le
                   nouveau complet
  --copy yes|no    copier le son et l’image qui sont déjà ce que le format produit au lieu
                   de les réencoder : plus rapide, sans perte de qualité (par défaut, sauf
                   si le réglage de la fenêtre dit autre chose)
  --report FILE    ajouter une ligne JSON par élément quand il se termine (input, output,
                   format, status, seconds, reason, copied) ; pour un élément converti,
                   reason nomme les pistes que son format n’a pas pu contenir
  -q, --quiet      n’afficher que les échecs et le résumé

Ctrl+Z (SIGTSTP) met en pause les encodeurs, puis la commande ; fg ou bg (SIGCONT) les
laisse reprendre. SIGUSR1 (kill -USR1) laisse finir les fichiers en cours de conversion et
n’en lance pas d’autres.

Code de sortie : 0 tous les éléments convertis, 1 un élément a échoué ou n’a pas été lancé
(SIGUSR1), 2 une erreur d’utilisation (rien n’a été lancé), 3 rien n’a pu démarrer (pas
d’encodeur, pas de liste de formats, une liste illisible), 130 ou 143 arrêté par SIGINT ou
SIGTERM (les sorties déjà faites sont gardées).
</translation>
    </message>
</context>
<context>
    <name>InputProbe</name>
    <message>
        <source>a file of this format</source>
        <translation>un fichier de ce format</translation>
    </message>
    <message>
        <source>a .%1 file</source>
        <translation>un fichier .%1</translation>
    </message>
    <message>
        <source>has no sound track to put in %1</source>
        <translation>n’a pas de piste son à mettre dans %1</translation>
    </message>
    <message>
        <source>has no picture to put in %1</source>
        <translation>n’a pas d’image à mettre dans %1</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>(unknown format, index %1)</source>
        <translation>(format inconnu, index %1)</translation>
    </message>
    <message>
        <source>[File Name]: </source>
        <translation>[Nom du fichier]&#xa0;: </translation>
    </message>
    <message>
        <source>[format]: </source>
        <translation>[format]&#xa0;: </translation>
    </message>
    <message>
        <source>[path]: </source>
        <translation>[chemin]&#xa0;: </translation>
    </message>
    <message>
        <source>
[error]: </source>
        <translation>
[erreur]&#xa0;: </translation>
    </message>
    <message>
        <source>
[progress]: </source>
        <translation>
[progression]&#xa0;: </translation>
    </message>
    <message>
        <source>
[at once]: %1%2</source>
        <translation>
[à la fois]&#xa0;: %1%2</translation>
    </message>
    <message>
        <source> (Automatic)</source>
        <translation> (automatique)</translation>
    </message>
    <message>
        <source>
[output]: </source>
        <translation>
[sortie]&#xa0;: </translation>
    </message>
    <message>
        <source>
[already there]: </source>
        <translation>
[déjà présent]&#xa0;: </translation>
    </message>
    <message>
        <source>
[left out]: </source>
        <translation>
[laissé de côté]&#xa0;: </translation>
    </message>
</context>
<context>
    <name>MediaInfo</name>
    <message>
        <source>%1 s</source>
        <extracomment>A length under a minute, in seconds: &quot;40 s&quot;.</extracomment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A length of whole minutes: &quot;5 min&quot;.</extracomment>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A length in minutes and seconds: &quot;5 min 3 s&quot;.</extracomment>
        <translation>%1&#xa0;min %2&#xa0;s</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A length of whole hours: &quot;2 h&quot;.</extracomment>
        <translation>%1&#xa0;h</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A length in hours and minutes: &quot;2 h 10 min&quot;.</extracomment>
        <translation>%1&#xa0;h %2&#xa0;min</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
</context>
<context>
    <name>SimpleXml</name>
    <message>
        <source>Invalid Document: %1</source>
        <translation>Document invalide&#xa0;: %1</translation>
    </message>
    <message>
        <source>The document is too large</source>
        <translation>Le document est trop volumineux</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>No root element</source>
        <translation>Aucun élément racine</translation>
    </message>
    <message>
        <source>Unexpected text after the root element</source>
        <translation>Texte inattendu après l’élément racine</translation>
    </message>
    <message>
        <source>Unexpected end of file</source>
        <translation>Fin de fichier inattendue</translation>
    </message>
    <message>
        <source>Invalid character in processing instruction</source>
        <translation>Caractère invalide dans une instruction de traitement</translation>
    </message>
    <message>
        <source>Invalid character in comment</source>
        <translation>Caractère invalide dans un commentaire</translation>
    </message>
    <message>
        <source>Unexpected text in file prolog</source>
        <translation>Texte inattendu dans le prologue du fichier</translation>
    </message>
    <message>
        <source>Invalid character in document type declaration</source>
        <translation>Caractère invalide dans la déclaration de type de document</translation>
    </message>
    <message>
        <source>Invalid start tag</source>
        <translation>Balise ouvrante invalide</translation>
    </message>
    <message>
        <source>Invalid element name</source>
        <translation>Nom d’élément invalide</translation>
    </message>
    <message>
        <source>Invalid attribute</source>
        <translation>Attribut invalide</translation>
    </message>
    <message>
        <source>Invalid character in text</source>
        <translation>Caractère invalide dans le texte</translation>
    </message>
    <message>
        <source>Invalid end tag</source>
        <translation>Balise fermante invalide</translation>
    </message>
    <message>
        <source>End tag does not match start tag</source>
        <translation>La balise fermante ne correspond pas à la balise ouvrante</translation>
    </message>
    <message>
        <source>Invalid character in CDATA section</source>
        <translation>Caractère invalide dans une section CDATA</translation>
    </message>
    <message>
        <source>Unexpected markup</source>
        <translation>Balisage inattendu</translation>
    </message>
</context>
<context>
    <name>SizeFit</name>
    <message>
        <source>is %1 long; it cannot fit in %2</source>
        <extracomment>Why an input cannot be fitted into a size: &quot;is 2 h 10 min long; it cannot fit in 10 MB&quot;.</extracomment>
        <translation>dure %1&#xa0;; impossible de le faire tenir dans %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <extracomment>A size in bytes: &quot;512 B&quot;.</extracomment>
        <translation>%1&#xa0;o</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <extracomment>A size in kilobytes (1000 bytes): &quot;900 kB&quot;.</extracomment>
        <translation>%1&#xa0;ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size in megabytes (1,000,000 bytes): &quot;1.5 MB&quot;.</extracomment>
        <translation>%1&#xa0;Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>A size in gigabytes (1,000,000,000 bytes): &quot;4.7 GB&quot;.</extracomment>
        <translation>%1&#xa0;Go</translation>
    </message>
    <message>
        <source>its length is not known, so it cannot be fitted in %1</source>
        <extracomment>Why an input cannot be fitted into a size (&quot;10 MB&quot;): the prober did not tell its length.</extracomment>
        <translation>sa durée n’est pas connue, il ne peut donc pas être ajusté à %1</translation>
    </message>
</context>
<context>
    <name>StreamPlan</name>
    <message>
        <source>“%1”</source>
        <extracomment>A sound track&apos;s title in a list of tracks that were left out.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>track %1</source>
        <extracomment>A sound track in a list of tracks that were left out, by its number in the file.</extracomment>
        <translation>piste %1</translation>
    </message>
    <message>
        <source>the %1 sound track was left out: a .%2 file holds one</source>
        <extracomment>%1 is a language (&quot;German&quot;), %2 a file extension.</extracomment>
        <translation>la piste son en %1 a été laissée de côté&#xa0;: un fichier .%2 n’en contient qu’une</translation>
    </message>
    <message>
        <source>the sound track “%1” was left out: a .%2 file holds one</source>
        <translation>la piste son «&#xa0;%1&#xa0;» a été laissée de côté&#xa0;: un fichier .%2 n’en contient qu’une</translation>
    </message>
    <message>
        <source>sound track %1 was left out: a .%2 file holds one</source>
        <translation>la piste son %1 a été laissée de côté&#xa0;: un fichier .%2 n’en contient qu’une</translation>
    </message>
    <message numerus="yes">
        <source>%n sound tracks were left out (%1): a .%2 file holds one</source>
        <extracomment>%1 lists the tracks (&quot;English, “Commentary”, track 4&quot;), %2 is a file extension.</extracomment>
        <translation>
            <numerusform>%n piste son a été laissée de côté (%1)&#xa0;: un fichier .%2 n’en contient qu’une</numerusform>
            <numerusform>%n pistes son ont été laissées de côté (%1)&#xa0;: un fichier .%2 n’en contient qu’une</numerusform>
        </translation>
    </message>
    <message>
        <source>a second picture stream was left out: the converted file gets one picture</source>
        <translation>un deuxième flux d’image a été laissé de côté&#xa0;: le fichier converti n’a qu’une image</translation>
    </message>
    <message numerus="yes">
        <source>%n more picture streams were left out: the converted file gets one picture</source>
        <translation>
            <numerusform>%n flux d’image supplémentaire a été laissé de côté&#xa0;: le fichier converti n’a qu’une image</numerusform>
            <numerusform>%n flux d’image supplémentaires ont été laissés de côté&#xa0;: le fichier converti n’a qu’une image</numerusform>
        </translation>
    </message>
    <message>
        <source>the cover picture was left out</source>
        <translation>l’image de couverture a été laissée de côté</translation>
    </message>
    <message numerus="yes">
        <source>%n cover pictures were left out</source>
        <translation>
            <numerusform>%n image de couverture a été laissée de côté</numerusform>
            <numerusform>%n images de couverture ont été laissées de côté</numerusform>
        </translation>
    </message>
    <message>
        <source>the subtitle track cannot go into a .%1 file</source>
        <translation>la piste de sous-titres ne peut pas aller dans un fichier .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n piste de sous-titres ne peut pas aller dans un fichier .%1</numerusform>
            <numerusform>%n pistes de sous-titres ne peuvent pas aller dans un fichier .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the subtitle track was left out: this format takes none</source>
        <translation>la piste de sous-titres a été laissée de côté&#xa0;: ce format n’en accepte aucune</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks were left out: this format takes none</source>
        <translation>
            <numerusform>%n piste de sous-titres a été laissée de côté&#xa0;: ce format n’en accepte aucune</numerusform>
            <numerusform>%n pistes de sous-titres ont été laissées de côté&#xa0;: ce format n’en accepte aucune</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture subtitle track cannot go into a .%1 file</source>
        <translation>la piste de sous-titres en image ne peut pas aller dans un fichier .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n piste de sous-titres en image ne peut pas aller dans un fichier .%1</numerusform>
            <numerusform>%n pistes de sous-titres en image ne peuvent pas aller dans un fichier .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>a subtitle track of a kind a .%1 file cannot hold was left out</source>
        <translation>une piste de sous-titres d’un type qu’un fichier .%1 ne peut pas contenir a été laissée de côté</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks of a kind a .%1 file cannot hold were left out</source>
        <translation>
            <numerusform>%n piste de sous-titres d’un type qu’un fichier .%1 ne peut pas contenir a été laissée de côté</numerusform>
            <numerusform>%n pistes de sous-titres d’un type qu’un fichier .%1 ne peut pas contenir ont été laissées de côté</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached font cannot go into a .%1 file</source>
        <translation>la police jointe ne peut pas aller dans un fichier .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n attached fonts cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n police jointe ne peut pas aller dans un fichier .%1</numerusform>
            <numerusform>%n polices jointes ne peuvent pas aller dans un fichier .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached file cannot go into a .%1 file</source>
        <translation>le fichier joint ne peut pas aller dans un fichier .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n attached files cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n fichier joint ne peut pas aller dans un fichier .%1</numerusform>
            <numerusform>%n fichiers joints ne peuvent pas aller dans un fichier .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the chapters were left out: a .%1 file cannot hold them</source>
        <translation>les chapitres ont été laissés de côté&#xa0;: un fichier .%1 ne peut pas les contenir</translation>
    </message>
</context>
<context>
    <name>TCommand</name>
    <message>
        <source>Quelvid needs ffmpeg to convert. It looked for %1 and for ffmpeg on the PATH (%2), and found neither. Install ffmpeg (apt install ffmpeg) and try again.</source>
        <translation>Quelvid a besoin de ffmpeg pour convertir. Il a cherché %1 et ffmpeg dans le PATH (%2), sans trouver ni l’un ni l’autre. Installez ffmpeg (apt install ffmpeg) et réessayez.</translation>
    </message>
    <message>
        <source>its format is not in the format list (the list was made with another one)</source>
        <translation>son format n’est pas dans la liste de formats (la liste a été faite avec une autre)</translation>
    </message>
    <message>
        <source>stopped; the partial output was kept: %1</source>
        <translation>arrêté&#xa0;; la sortie partielle a été conservée&#xa0;: %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>not finished within %1 s</source>
        <translation>pas terminé en %1&#xa0;s</translation>
    </message>
    <message>
        <source>no output for %1 s</source>
        <translation>aucune sortie depuis %1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t exist.</source>
        <translation>%1 n’existe pas.</translation>
    </message>
    <message>
        <source>the encoder ended with exit code %1</source>
        <translation>l’encodeur s’est terminé avec le code de sortie %1</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>l’encodeur n’a rien écrit</translation>
    </message>
    <message>
        <source>the encoder ran out of memory</source>
        <translation>l’encodeur a manqué de mémoire</translation>
    </message>
    <message>
        <source>the encoder was killed (signal %1)</source>
        <translation>l’encodeur a été tué (signal %1)</translation>
    </message>
    <message>
        <source>another program put a file at the output&apos;s name while it was converted; that file was left as it is</source>
        <translation>un autre programme a créé un fichier au nom de la sortie pendant la conversion&#xa0;; ce fichier a été laissé tel quel</translation>
    </message>
    <message>
        <source>came to %1, more than the %2 it has to fit in</source>
        <translation>a atteint %1, plus que les %2 dans lesquels il doit tenir</translation>
    </message>
    <message>
        <source>found no folder for the statistics of its two passes: %1</source>
        <translation>aucun dossier trouvé pour les statistiques de ses deux passes&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TDesktopSession</name>
    <message>
        <source>Converting 1 file</source>
        <translation>Conversion d’un fichier</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Conversion de %n fichier</numerusform>
            <numerusform>Conversion de %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Ouvrir le dossier de sortie</translation>
    </message>
</context>
<context>
    <name>TFSProgressBar</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>TFileDlgForm</name>
    <message>
        <source>save path (leave it blank to use global path)</source>
        <translation>dossier de sortie (vide&#xa0;: dossier par défaut)</translation>
    </message>
    <message>
        <source>directory select</source>
        <translation>choisir un dossier</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save Directory</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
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
        <translation>Propriétés de l’élément</translation>
    </message>
    <message>
        <source>Copy &amp;details</source>
        <translation>Copier les &amp;infos</translation>
    </message>
    <message>
        <source>(format %1 is not in the format list)</source>
        <translation>(le format %1 n’est pas dans la liste de formats)</translation>
    </message>
    <message>
        <source>file name: %1</source>
        <translation>nom du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>file size: %1 Bytes</source>
        <translation>taille du fichier&#xa0;: %1 octets</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>output: %1</source>
        <translation>sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>encoding time: %1 s</source>
        <translation>durée d’encodage&#xa0;: %1&#xa0;s</translation>
    </message>
    <message>
        <source>copied without encoding: the picture and the sound</source>
        <translation>copié sans réencodage&#xa0;: l’image et le son</translation>
    </message>
    <message>
        <source>copied without encoding: the picture</source>
        <translation>copié sans réencodage&#xa0;: l’image</translation>
    </message>
    <message>
        <source>copied without encoding: the sound</source>
        <translation>copié sans réencodage&#xa0;: le son</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>laissé de côté&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TSessionKeeper</name>
    <message>
        <source>Quelvid did not close properly the last time it ran. </source>
        <translation>Quelvid ne s’est pas fermé correctement la dernière fois. </translation>
    </message>
    <message numerus="yes">
        <source>Its list of %n file is back, and all of them were converted.</source>
        <translation>
            <numerusform>Sa liste de %n fichier est de retour, et tout avait été converti.</numerusform>
            <numerusform>Sa liste de %n fichiers est de retour, et tout avait été converti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list of %n files is back, and all of them were converted.</source>
        <translation>
            <numerusform>Sa liste de %n fichier est de retour, et tout avait été converti.</numerusform>
            <numerusform>Sa liste de %n fichiers est de retour, et tout avait été converti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n file is left to convert, and Convert goes on with it.</source>
        <translation>
            <numerusform>Sa liste est de retour&#xa0;: il reste %1 fichier sur %n à convertir, et Convertir reprend là où il s’était arrêté.</numerusform>
            <numerusform>Sa liste est de retour&#xa0;: il reste %1 fichier sur %n à convertir, et Convertir reprend là où il s’était arrêté.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n files is left to convert, and Convert goes on with it.</source>
        <translation>
            <numerusform>Sa liste est de retour&#xa0;: il reste %1 fichier sur %n à convertir, et Convertir reprend là où il s’était arrêté.</numerusform>
            <numerusform>Sa liste est de retour&#xa0;: il reste %1 fichier sur %n à convertir, et Convertir reprend là où il s’était arrêté.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n files are left to convert, and Convert goes on with them.</source>
        <translation>
            <numerusform>Sa liste est de retour&#xa0;: il reste %1 fichiers sur %n à convertir, et Convertir reprend là où il s’était arrêté.</numerusform>
            <numerusform>Sa liste est de retour&#xa0;: il reste %1 fichiers sur %n à convertir, et Convertir reprend là où il s’était arrêté.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were left as they are: they are not the partial outputs that Quelvid made before it was cut off.</source>
        <translation>Ces fichiers ont été laissés tels quels&#xa0;: ce ne sont pas les sorties partielles que Quelvid avait faites avant d’être interrompu.</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>the running Quelvid window did not take the files (%1)</source>
        <translation>la fenêtre de Quelvid ouverte n’a pas accepté les fichiers (%1)</translation>
    </message>
    <message>
        <source>no private folder for the socket</source>
        <translation>aucun dossier privé pour le socket</translation>
    </message>
</context>
<context>
    <name>TTreeManager</name>
    <message>
        <source>converting %1</source>
        <translation>conversion&#xa0;: %1</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>conversion en cours</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>converti</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>unknown format</source>
        <translation>format inconnu</translation>
    </message>
    <message>
        <source>%1, to %2</source>
        <translation>%1, vers %2</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>déjà présent</translation>
    </message>
</context>
<context>
    <name>TUIHook</name>
    <message>
        <source>Ruxo File List File (*.rfl)|*.rfl</source>
        <translation>Fichier liste Ruxo (*.rfl)|*.rfl</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatique</translation>
    </message>
    <message>
        <source>as many at once as converts fastest</source>
        <translation>autant à la fois que ce qui convertit le plus vite</translation>
    </message>
    <message>
        <source>&amp;1 at a time</source>
        <translation>&amp;1 à la fois</translation>
    </message>
    <message>
        <source>one file after another</source>
        <translation>un fichier après l’autre</translation>
    </message>
    <message>
        <source>&amp;%1 at once</source>
        <translation>&amp;%1 à la fois</translation>
    </message>
    <message>
        <source>%1 at once</source>
        <translation>%1 à la fois</translation>
    </message>
    <message numerus="yes">
        <source>%n files side by side</source>
        <translation>
            <numerusform>%n fichier en parallèle</numerusform>
            <numerusform>%n fichiers en parallèle</numerusform>
        </translation>
    </message>
    <message>
        <source>These folders could not be read; their files are left out:</source>
        <translation>Impossible de lire ces dossiers&#xa0;; leurs fichiers sont laissés de côté&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no video or sound files.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne contient aucun fichier vidéo ou audio.</translation>
    </message>
    <message>
        <source>Make a &amp;new name</source>
        <translation>Donner un &amp;nouveau nom</translation>
    </message>
    <message>
        <source>keep the file that is there; the new one takes the next free name</source>
        <translation>garder le fichier existant&#xa0;; le nouveau prend le prochain nom libre</translation>
    </message>
    <message>
        <source>&amp;Skip the file</source>
        <translation>&amp;Ignorer le fichier</translation>
    </message>
    <message>
        <source>a complete file there means the item is done</source>
        <translation>un fichier complet déjà présent veut dire que l’élément est fait</translation>
    </message>
    <message>
        <source>&amp;Replace it</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>the new file replaces the old one once it is complete</source>
        <translation>le nouveau fichier remplace l’ancien une fois complet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Looking for video and sound files in &quot;%1&quot;
%2 found in %3 folders</source>
        <translation>Recherche des fichiers vidéo et audio dans «&#xa0;%1&#xa0;»
%2 trouvés dans %3 dossiers</translation>
    </message>
    <message>
        <source>All Supported Formats</source>
        <translation>Tous les formats pris en charge</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Fichiers audio</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>No program on this computer opens web pages. The address is:
%1</source>
        <translation>Aucun programme de cet ordinateur n’ouvre les pages web. L’adresse est&#xa0;:
%1</translation>
    </message>
    <message>
        <source>No program on this computer opens folders. The folder is:
%1</source>
        <translation>Aucun programme de cet ordinateur n’ouvre les dossiers. Le dossier est&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>TaddDlg</name>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>file count: %1</source>
        <translation>nombre de fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ready to go...click OK</source>
        <translation>Prêt... cliquez sur OK</translation>
    </message>
    <message>
        <source>Cancel the operation...click Cancel</source>
        <translation>Annuler l’opération... cliquez sur Annuler</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>format&#xa0;: %1</translation>
    </message>
    <message>
        <source>save to: %1</source>
        <translation>enregistrer dans&#xa0;: %1</translation>
    </message>
    <message>
        <source>use global path</source>
        <translation>dossier par défaut</translation>
    </message>
    <message>
        <source>beside each original</source>
        <translation>à côté de l’original</translation>
    </message>
    <message>
        <source>convert each file into its own folder, next to the original</source>
        <translation>convertir chaque fichier dans son propre dossier, à côté de l’original</translation>
    </message>
    <message>
        <source>save to: beside each original</source>
        <translation>enregistrer&#xa0;: à côté de chaque original</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, finished %1 of %2</source>
        <translation>
            <numerusform>%n fichier, %1 sur %2 fini</numerusform>
            <numerusform>%n fichiers, %1 sur %2 finis</numerusform>
        </translation>
    </message>
    <message>
        <source>timestamp: </source>
        <translation>temps écoulé&#xa0;: </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, encore environ %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Congratulations, works done!</source>
        <translation>Félicitations, tout est converti&#xa0;!</translation>
    </message>
    <message>
        <source>No file was converted: the encoder could not be started (tried %1).</source>
        <translation>Aucun fichier n’a été converti&#xa0;: l’encodeur n’a pas pu démarrer (essayé&#xa0;: %1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file converted. %2 failed: hover over a red row to see why.</source>
        <translation>
            <numerusform>%1 fichier sur %n converti. %2 en échec&#xa0;: survolez une ligne rouge pour en voir la raison.</numerusform>
            <numerusform>%1 fichier sur %n converti. %2 en échec&#xa0;: survolez une ligne rouge pour en voir la raison.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files converted. %2 failed: hover over a red row to see why.</source>
        <translation>
            <numerusform>%1 sur %n fichier converti. %2 en échec&#xa0;: survolez une ligne rouge pour en voir la raison.</numerusform>
            <numerusform>%1 sur %n fichiers convertis. %2 en échec&#xa0;: survolez une ligne rouge pour en voir la raison.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n file converted.</source>
        <translation>
            <numerusform>Arrêté&#xa0;: %1 fichier sur %n converti.</numerusform>
            <numerusform>Arrêté&#xa0;: %1 fichier sur %n converti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted.</source>
        <translation>
            <numerusform>Arrêté&#xa0;: %1 sur %n fichier converti.</numerusform>
            <numerusform>Arrêté&#xa0;: %1 sur %n fichiers convertis.</numerusform>
        </translation>
    </message>
    <message>
        <source>System Error.  Code: %1.
%2</source>
        <translation>Erreur système.  Code&#xa0;: %1.
%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already there, complete, and was not converted again.</source>
        <translation>
            <numerusform>%n fichier était déjà là, complet, et n’a pas été reconverti.</numerusform>
            <numerusform>%n fichiers étaient déjà là, complets, et n’ont pas été reconvertis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already there, complete, and were not converted again.</source>
        <translation>
            <numerusform>%n fichier était déjà là, complet, et n’a pas été reconverti.</numerusform>
            <numerusform>%n fichiers étaient déjà là, complets, et n’ont pas été reconvertis.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TmainDlg</name>
    <message>
        <source>add video files</source>
        <translation>ajouter des fichiers vidéo</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>rechercher des mises à jour</translation>
    </message>
    <message>
        <source>start converting</source>
        <translation>lancer la conversion</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Convertir</translation>
    </message>
    <message>
        <source>timestamp: 00:00:00</source>
        <translation>temps écoulé&#xa0;: 00:00:00</translation>
    </message>
    <message>
        <source>stop converting</source>
        <translation>arrêter la conversion</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>online support</source>
        <translation>assistance en ligne</translation>
    </message>
    <message>
        <source>S&amp;upport</source>
        <translation>Ass&amp;istance</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>load list from a disk file</source>
        <translation>charger une liste depuis un fichier</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>save list to a disk file</source>
        <translation>enregistrer la liste dans un fichier</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>0 files finished 0 of 0</source>
        <translation>0 fichier, 0 sur 0 fini</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>delete selected item</source>
        <translation>supprimer l’élément sélectionné</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>clear all items</source>
        <translation>retirer tous les éléments</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <source>show properties</source>
        <translation>afficher les propriétés</translation>
    </message>
    <message>
        <source>&amp;Open output folder</source>
        <translation>&amp;Ouvrir le dossier de sortie</translation>
    </message>
    <message>
        <source>open the folder of the output</source>
        <translation>ouvrir le dossier de la sortie</translation>
    </message>
    <message>
        <source>Show output &amp;file</source>
        <translation>Afficher le &amp;fichier de sortie</translation>
    </message>
    <message>
        <source>show the converted file</source>
        <translation>afficher le fichier converti</translation>
    </message>
    <message>
        <source>&amp;Simultaneous conversions</source>
        <translation>&amp;Conversions simultanées</translation>
    </message>
    <message>
        <source>how many files convert at once</source>
        <translation>combien de fichiers sont convertis à la fois</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progression totale</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Fichiers à convertir</translation>
    </message>
    <message>
        <source>pause converting</source>
        <translation>mettre la conversion en pause</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Add folder…</source>
        <translation>&amp;Ajouter un dossier…</translation>
    </message>
    <message>
        <source>add every video in a folder and its subfolders</source>
        <translation>ajouter toutes les vidéos d’un dossier et de ses sous-dossiers</translation>
    </message>
    <message>
        <source>&amp;When the converted file exists</source>
        <translation>&amp;Quand le fichier converti existe</translation>
    </message>
    <message>
        <source>what to do when a file of the output&apos;s name is already there</source>
        <translation>que faire quand un fichier du nom de la sortie existe déjà</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>Re&amp;prise</translation>
    </message>
    <message>
        <source>resume converting</source>
        <translation>reprendre la conversion</translation>
    </message>
    <message>
        <source>&amp;Copy what already fits (faster, no loss of quality)</source>
        <translation>Copier ce qui est &amp;déjà au bon format (plus rapide, sans perte de qualité)</translation>
    </message>
    <message>
        <source>sound and picture that already are what the format makes are copied, not encoded again</source>
        <translation>le son et l’image déjà conformes au format sont copiés, pas réencodés</translation>
    </message>
</context>
</TS>
