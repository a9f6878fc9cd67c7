<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>quelvid: cannot find the program&apos;s own folder: %1
</source>
        <translation>quelvid: não é possível encontrar a pasta do programa: %1
</translation>
    </message>
    <message>
        <source>quelvid: cannot start %1: %2
</source>
        <translation>quelvid: não é possível iniciar %1: %2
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
        <translation>quelvid: as próximas execuções abrirão uma janela própria: %1
</translation>
    </message>
    <message>
        <source>quelvid: the list is not kept in %1 (another Quelvid window uses it, or it cannot be written)
</source>
        <translation>quelvid: a lista não é guardada em %1 (outra janela do Quelvid a usa, ou não é possível gravar nela)
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a opção “%1” precisa de um valor</translation>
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
O Quelvid converte uma lista de vídeos com o ffmpeg, um arquivo após o outro.

Os arquivos da linha de comando são abertos na janela do Quelvid em execução, ou
em uma nova quando nenhuma está aberta: os arquivos de lista (.rfl) são
importados na ordem dada, e os demais arquivos são oferecidos no diálogo Incluir
arquivos. Uma pasta representa todos os arquivos de vídeo e áudio nela e em suas
subpastas, que são convertidos nas mesmas subpastas dentro da pasta de saída
escolhida.

Opções:
  -h, --help     mostrar esta ajuda e sair
  -v, --version  mostrar a versão e sair
  --             tratar todos os argumentos seguintes como nomes de arquivo

Sem janela (scripts, servidores, lotes; veja quelvid --convert --help):
  --convert      converter os arquivos de lista e arquivos dados, mostrar o
                 progresso e sair com um status que um script pode usar
  --list-formats mostrar os formatos, por número e nome
</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>quelvid: the format list cannot be read: </source>
        <translation>quelvid: não é possível ler a lista de formatos: </translation>
    </message>
    <message>
        <source>quelvid: unknown format &apos;%1&apos; (quelvid --list-formats lists them)</source>
        <translation>quelvid: formato desconhecido “%1” (quelvid --list-formats lista todos)</translation>
    </message>
    <message>
        <source>  |  %1 at once</source>
        <translation>  |  %1 ao mesmo tempo</translation>
    </message>
    <message>
        <source>%1  |  %2 converted, %3 failed  |  %4</source>
        <translation>%1  |  %2 convertidos, %3 com falha  |  %4</translation>
    </message>
    <message>
        <source>%1 converted %2 -&gt; %3 (%4 s)</source>
        <translation>%1 convertido: %2 -&gt; %3 (%4 s)</translation>
    </message>
    <message>
        <source>%1 stopped %2: %3</source>
        <translation>%1 interrompido: %2: %3</translation>
    </message>
    <message>
        <source>%1 failed %2: %3</source>
        <translation>%1 com falha: %2: %3</translation>
    </message>
    <message>
        <source>quelvid: stopping: the running encoders are asked to end</source>
        <translation>quelvid: interrompendo: os codificadores em execução foram solicitados a terminar</translation>
    </message>
    <message>
        <source>%1 converting %2</source>
        <translation>%1 convertendo %2</translation>
    </message>
    <message>
        <source>quelvid: %1 converted, %2 failed</source>
        <translation>quelvid: %1 convertidos, %2 com falha</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, %1 interrompidos</translation>
    </message>
    <message>
        <source>, %1 not started; elapsed %2</source>
        <translation>, %1 não iniciados; tempo %2</translation>
    </message>
    <message>
        <source>quelvid: %1</source>
        <translation>quelvid: %1</translation>
    </message>
    <message>
        <source>quelvid: the output &quot;%1&quot; is not a folder</source>
        <translation>quelvid: a saída “%1” não é uma pasta</translation>
    </message>
    <message>
        <source>quelvid: the folder &quot;%1&quot; cannot be read (%2); its files are left out</source>
        <translation>quelvid: não é possível ler a pasta “%1” (%2); seus arquivos ficam de fora</translation>
    </message>
    <message>
        <source>quelvid: the folder &quot;%1&quot; holds no video or sound files</source>
        <translation>quelvid: a pasta “%1” não contém arquivos de vídeo ou áudio</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausado</translation>
    </message>
    <message>
        <source>quelvid: the report &quot;%1&quot; cannot be written: %2; stopping</source>
        <translation>quelvid: não é possível gravar o relatório “%1”: %2; interrompendo</translation>
    </message>
    <message>
        <source>quelvid: finishing the running files; no further file will start (SIGUSR1)</source>
        <translation>quelvid: terminando os arquivos em andamento; nenhum outro arquivo será iniciado (SIGUSR1)</translation>
    </message>
    <message>
        <source>%1 skipped %2: %3 is already there</source>
        <translation>%1 pulado: %2: %3 já existe</translation>
    </message>
    <message>
        <source>quelvid: stopped at once: the orderly end took too long
</source>
        <translation>quelvid: interrompido imediatamente: o encerramento normal demorou demais
</translation>
    </message>
    <message>
        <source>quelvid: paused</source>
        <translation>quelvid: pausado</translation>
    </message>
    <message>
        <source>quelvid: going on</source>
        <translation>quelvid: continuando</translation>
    </message>
    <message>
        <source>quelvid: finished the running files and started no more (SIGUSR1): %1 not started</source>
        <translation>quelvid: os arquivos em andamento terminaram e nenhum outro foi iniciado (SIGUSR1): %1 não iniciados</translation>
    </message>
    <message>
        <source>, %1 already there</source>
        <translation>, %1 já existentes</translation>
    </message>
    <message>
        <source>the report &quot;%1&quot; is not a regular file (a FIFO, socket or device); give the name of a file</source>
        <translation>o relatório “%1” não é um arquivo comum (é um FIFO, socket ou dispositivo); informe o nome de um arquivo</translation>
    </message>
    <message>
        <source>quelvid: the report &quot;%1&quot; is the input &quot;%2&quot;; give the report a name of its own</source>
        <translation>quelvid: o relatório “%1” é a entrada “%2”; dê ao relatório um nome próprio</translation>
    </message>
    <message>
        <source>it took only part of a line</source>
        <translation>ele recebeu só parte de uma linha</translation>
    </message>
    <message>
        <source>no format list found (looked for %1 and %2)</source>
        <translation>nenhuma lista de formatos encontrada (procurada em %1 e %2)</translation>
    </message>
    <message>
        <source>quelvid: format %1: %2</source>
        <translation>quelvid: formato %1: %2</translation>
    </message>
    <message>
        <source>quelvid: the format &apos;%1&apos; matches several; give one of them by its number or name:</source>
        <translation>quelvid: o formato “%1” corresponde a vários; informe um deles pelo número ou pelo nome:</translation>
    </message>
    <message>
        <source>quelvid: the output folder &quot;%1&quot; cannot be made: %2</source>
        <translation>quelvid: não é possível criar a pasta de saída “%1”: %2</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>option &apos;--format&apos; needs a format number or name</source>
        <translation>a opção “--format” precisa de um número ou nome de formato</translation>
    </message>
    <message>
        <source>option &apos;--output&apos; needs a folder</source>
        <translation>a opção “--output” precisa de uma pasta</translation>
    </message>
    <message>
        <source>option &apos;--report&apos; needs a file name</source>
        <translation>a opção “--report” precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>option &apos;--jobs&apos; needs a number or &apos;auto&apos;</source>
        <translation>a opção “--jobs” precisa de um número ou “auto”</translation>
    </message>
    <message>
        <source>bad --jobs &apos;%1&apos;: give auto or a number from 1 to %2</source>
        <translation>--jobs “%1” inválido: informe auto ou um número de 1 a %2</translation>
    </message>
    <message>
        <source>option &apos;--shard&apos; needs a value I/N</source>
        <translation>a opção “--shard” precisa de um valor I/N</translation>
    </message>
    <message>
        <source>bad --shard &apos;%1&apos;: give I/N with 0 &lt;= I &lt; N</source>
        <translation>--shard “%1” inválido: informe I/N com 0 &lt;= I &lt; N</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>--convert and --list-formats do not go together</source>
        <translation>--convert e --list-formats não podem ser usados juntos</translation>
    </message>
    <message>
        <source>give --convert or --list-formats</source>
        <translation>informe --convert ou --list-formats</translation>
    </message>
    <message>
        <source>--list-formats takes no other options or files</source>
        <translation>--list-formats não aceita outras opções nem arquivos</translation>
    </message>
    <message>
        <source>no list file or file to convert</source>
        <translation>nenhum arquivo de lista ou arquivo para converter</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list file (.rfl): give its format with --format</source>
        <translation>“%1” não é um arquivo de lista (.rfl): informe o formato com --format</translation>
    </message>
    <message>
        <source>bad --existing &apos;%1&apos;: give rename, skip or replace</source>
        <translation>--existing “%1” inválido: informe rename, skip ou replace</translation>
    </message>
    <message>
        <source>--output and --output-beside do not go together</source>
        <translation>--output e --output-beside não podem ser usados juntos</translation>
    </message>
    <message>
        <source>bad --copy &apos;%1&apos;: give yes or no</source>
        <translation>--copy “%1” inválido: informe yes ou no</translation>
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
Converte sem janela: cada linha dos arquivos de lista, e cada outro arquivo dado, é
convertido pelo ffmpeg, na ordem da lista e por padrão vários ao mesmo tempo (veja --jobs),
com os mesmos formatos, nomes de saída e motivos de falha da janela do Quelvid. Uma pasta
representa todos os arquivos de vídeo e áudio nela e em suas subpastas (exceto as ocultas),
convertidos nas mesmas subpastas dentro de --output, ou ao lado de cada original com
--output-beside.

  --format N|NAME  o formato dos arquivos que não são arquivos de lista: seu número ou seu
                   nome, como --list-formats os mostra, uma extensão (mp4, webm: o primeiro
                   formato com ela) ou uma parte do nome (h.265), sem diferenciar
                   maiúsculas de minúsculas (as linhas de um arquivo de lista mantêm o
                   próprio formato e a própria pasta)
  --output DIR     para onde esses arquivos são convertidos (padrão: a pasta de saída
                   padrão); criada se não existir; os arquivos de uma pasta vão para
                   subpastas com os mesmos nomes dentro de DIR
  --output-beside  converter cada um desses arquivos em sua própria pasta, ao lado do
                   original
  -j, --jobs N|auto  quantos arquivos são convertidos ao mesmo tempo: N, ou auto (o padrão,
                   a menos que “Conversões simultâneas” na janela diga outra coisa), que
                   descobre a quantidade mais rápida para cada codificador durante o lote
  --shard I/N      converter só as linhas cuja posição na entrada inteira é I módulo N,
                   para que N processos, cada um com seu próprio I, dividam uma mesma
                   entrada
  --existing rename|skip|replace  quando já existe um arquivo completo com o nome da saída:
                   usar um nome novo (o padrão, a menos que a configuração da janela diga
                   outra coisa), pular o item, ou substituir o arquivo quando o novo
                   estiver completo
  --copy yes|no    copiar o som e a imagem que já são o que o formato produz em vez de
                   codificá-los de novo: mais rápido, sem perda de qualidade (o padrão, a
                   menos que a configuração da janela diga outra coisa)
  --report FILE    acrescentar uma linha JSON por item quando ele termina (input, output,
                   format, status, seconds, reason, copied); em um item convertido, reason
                   cita as faixas que o formato não pôde comportar
  -q, --quiet      mostrar só as falhas e o resumo

Ctrl+Z (SIGTSTP) pausa os codificadores e depois o comando; fg ou bg (SIGCONT) os deixa
continuar. SIGUSR1 (kill -USR1) deixa terminar os arquivos em conversão e não inicia mais
nenhum.

Status de saída: 0 todos os itens convertidos, 1 algum item falhou ou não foi iniciado
(SIGUSR1), 2 um erro de uso (nada executado), 3 nada pôde começar (sem codificador, sem
lista de formatos, uma lista que não pode ser lida), 130 ou 143 interrompido por SIGINT ou
SIGTERM (as saídas feitas até então são mantidas).
</translation>
    </message>
</context>
<context>
    <name>InputProbe</name>
    <message>
        <source>a file of this format</source>
        <translation>um arquivo deste formato</translation>
    </message>
    <message>
        <source>a .%1 file</source>
        <translation>um arquivo .%1</translation>
    </message>
    <message>
        <source>has no sound track to put in %1</source>
        <translation>não tem faixa de som para colocar em %1</translation>
    </message>
    <message>
        <source>has no picture to put in %1</source>
        <translation>não tem imagem para colocar em %1</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>(unknown format, index %1)</source>
        <translation>(formato desconhecido, índice %1)</translation>
    </message>
    <message>
        <source>[File Name]: </source>
        <translation>[Nome do arquivo]: </translation>
    </message>
    <message>
        <source>[format]: </source>
        <translation>[formato]: </translation>
    </message>
    <message>
        <source>[path]: </source>
        <translation>[caminho]: </translation>
    </message>
    <message>
        <source>
[error]: </source>
        <translation>
[erro]: </translation>
    </message>
    <message>
        <source>
[progress]: </source>
        <translation>
[progresso]: </translation>
    </message>
    <message>
        <source>
[at once]: %1%2</source>
        <translation>
[ao mesmo tempo]: %1%2</translation>
    </message>
    <message>
        <source> (Automatic)</source>
        <translation> (Automático)</translation>
    </message>
    <message>
        <source>
[output]: </source>
        <translation>
[saída]: </translation>
    </message>
    <message>
        <source>
[already there]: </source>
        <translation>
[já existia]: </translation>
    </message>
    <message>
        <source>
[left out]: </source>
        <translation>
[deixado de fora]: </translation>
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
        <translation>Co&amp;lar</translation>
    </message>
</context>
<context>
    <name>SimpleXml</name>
    <message>
        <source>Invalid Document: %1</source>
        <translation>Documento inválido: %1</translation>
    </message>
    <message>
        <source>The document is too large</source>
        <translation>O documento é grande demais</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>O arquivo é grande demais</translation>
    </message>
    <message>
        <source>No root element</source>
        <translation>Nenhum elemento raiz</translation>
    </message>
    <message>
        <source>Unexpected text after the root element</source>
        <translation>Texto inesperado após o elemento raiz</translation>
    </message>
    <message>
        <source>Unexpected end of file</source>
        <translation>Fim de arquivo inesperado</translation>
    </message>
    <message>
        <source>Invalid character in processing instruction</source>
        <translation>Caractere inválido em uma instrução de processamento</translation>
    </message>
    <message>
        <source>Invalid character in comment</source>
        <translation>Caractere inválido em um comentário</translation>
    </message>
    <message>
        <source>Unexpected text in file prolog</source>
        <translation>Texto inesperado no prólogo do arquivo</translation>
    </message>
    <message>
        <source>Invalid character in document type declaration</source>
        <translation>Caractere inválido na declaração de tipo de documento</translation>
    </message>
    <message>
        <source>Invalid start tag</source>
        <translation>Tag de abertura inválida</translation>
    </message>
    <message>
        <source>Invalid element name</source>
        <translation>Nome de elemento inválido</translation>
    </message>
    <message>
        <source>Invalid attribute</source>
        <translation>Atributo inválido</translation>
    </message>
    <message>
        <source>Invalid character in text</source>
        <translation>Caractere inválido no texto</translation>
    </message>
    <message>
        <source>Invalid end tag</source>
        <translation>Tag de fechamento inválida</translation>
    </message>
    <message>
        <source>End tag does not match start tag</source>
        <translation>A tag de fechamento não corresponde à tag de abertura</translation>
    </message>
    <message>
        <source>Invalid character in CDATA section</source>
        <translation>Caractere inválido em uma seção CDATA</translation>
    </message>
    <message>
        <source>Unexpected markup</source>
        <translation>Marcação inesperada</translation>
    </message>
</context>
<context>
    <name>SizeFit</name>
    <message>
        <source>is %1 long; it cannot fit in %2</source>
        <extracomment>Why an input cannot be fitted into a size: &quot;is 2 h 10 min long; it cannot fit in 10 MB&quot;.</extracomment>
        <translation>dura %1; não cabe em %2</translation>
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
        <translation>a duração não é conhecida, então não é possível fazê-lo caber em %1</translation>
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
        <translation>faixa %1</translation>
    </message>
    <message>
        <source>the %1 sound track was left out: a .%2 file holds one</source>
        <extracomment>%1 is a language (&quot;German&quot;), %2 a file extension.</extracomment>
        <translation>a faixa de som em %1 ficou de fora: um arquivo .%2 comporta só uma</translation>
    </message>
    <message>
        <source>the sound track “%1” was left out: a .%2 file holds one</source>
        <translation>a faixa de som “%1” ficou de fora: um arquivo .%2 comporta só uma</translation>
    </message>
    <message>
        <source>sound track %1 was left out: a .%2 file holds one</source>
        <translation>a faixa de som %1 ficou de fora: um arquivo .%2 comporta só uma</translation>
    </message>
    <message numerus="yes">
        <source>%n sound tracks were left out (%1): a .%2 file holds one</source>
        <extracomment>%1 lists the tracks (&quot;English, “Commentary”, track 4&quot;), %2 is a file extension.</extracomment>
        <translation>
            <numerusform>%n faixa de som ficou de fora (%1): um arquivo .%2 comporta só uma</numerusform>
            <numerusform>%n faixas de som ficaram de fora (%1): um arquivo .%2 comporta só uma</numerusform>
        </translation>
    </message>
    <message>
        <source>a second picture stream was left out: the converted file gets one picture</source>
        <translation>um segundo fluxo de imagem ficou de fora: o arquivo convertido recebe uma só imagem</translation>
    </message>
    <message numerus="yes">
        <source>%n more picture streams were left out: the converted file gets one picture</source>
        <translation>
            <numerusform>mais %n fluxo de imagem ficou de fora: o arquivo convertido recebe uma só imagem</numerusform>
            <numerusform>mais %n fluxos de imagem ficaram de fora: o arquivo convertido recebe uma só imagem</numerusform>
        </translation>
    </message>
    <message>
        <source>the cover picture was left out</source>
        <translation>a imagem de capa ficou de fora</translation>
    </message>
    <message numerus="yes">
        <source>%n cover pictures were left out</source>
        <translation>
            <numerusform>%n imagem de capa ficou de fora</numerusform>
            <numerusform>%n imagens de capa ficaram de fora</numerusform>
        </translation>
    </message>
    <message>
        <source>the subtitle track cannot go into a .%1 file</source>
        <translation>a faixa de legendas não cabe em um arquivo .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n faixa de legendas não cabe em um arquivo .%1</numerusform>
            <numerusform>%n faixas de legendas não cabem em um arquivo .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the subtitle track was left out: this format takes none</source>
        <translation>a faixa de legendas ficou de fora: este formato não aceita nenhuma</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks were left out: this format takes none</source>
        <translation>
            <numerusform>%n faixa de legendas ficou de fora: este formato não aceita nenhuma</numerusform>
            <numerusform>%n faixas de legendas ficaram de fora: este formato não aceita nenhuma</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture subtitle track cannot go into a .%1 file</source>
        <translation>a faixa de legendas em imagem não cabe em um arquivo .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n faixa de legendas em imagem não cabe em um arquivo .%1</numerusform>
            <numerusform>%n faixas de legendas em imagem não cabem em um arquivo .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>a subtitle track of a kind a .%1 file cannot hold was left out</source>
        <translation>uma faixa de legendas de um tipo que um arquivo .%1 não comporta ficou de fora</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks of a kind a .%1 file cannot hold were left out</source>
        <translation>
            <numerusform>%n faixa de legendas de um tipo que um arquivo .%1 não comporta ficou de fora</numerusform>
            <numerusform>%n faixas de legendas de um tipo que um arquivo .%1 não comporta ficaram de fora</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached font cannot go into a .%1 file</source>
        <translation>a fonte anexada não cabe em um arquivo .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n attached fonts cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n fonte anexada não cabe em um arquivo .%1</numerusform>
            <numerusform>%n fontes anexadas não cabem em um arquivo .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached file cannot go into a .%1 file</source>
        <translation>o arquivo anexado não cabe em um arquivo .%1</translation>
    </message>
    <message numerus="yes">
        <source>%n attached files cannot go into a .%1 file</source>
        <translation>
            <numerusform>%n arquivo anexado não cabe em um arquivo .%1</numerusform>
            <numerusform>%n arquivos anexados não cabem em um arquivo .%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the chapters were left out: a .%1 file cannot hold them</source>
        <translation>os capítulos ficaram de fora: um arquivo .%1 não pode contê-los</translation>
    </message>
</context>
<context>
    <name>TCommand</name>
    <message>
        <source>Quelvid needs ffmpeg to convert. It looked for %1 and for ffmpeg on the PATH (%2), and found neither. Install ffmpeg (apt install ffmpeg) and try again.</source>
        <translation>O Quelvid precisa do ffmpeg para converter. Ele procurou %1 e o ffmpeg no PATH (%2) e não encontrou nenhum dos dois. Instale o ffmpeg (apt install ffmpeg) e tente novamente.</translation>
    </message>
    <message>
        <source>its format is not in the format list (the list was made with another one)</source>
        <translation>seu formato não está na lista de formatos (a lista foi feita com outra)</translation>
    </message>
    <message>
        <source>stopped; the partial output was kept: %1</source>
        <translation>interrompido; a saída parcial foi mantida: %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>not finished within %1 s</source>
        <translation>não terminou em %1 s</translation>
    </message>
    <message>
        <source>no output for %1 s</source>
        <translation>sem saída há %1 s</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t exist.</source>
        <translation>%1 não existe.</translation>
    </message>
    <message>
        <source>the encoder ended with exit code %1</source>
        <translation>o codificador terminou com o código de saída %1</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>o codificador não gravou nada</translation>
    </message>
    <message>
        <source>the encoder ran out of memory</source>
        <translation>o codificador ficou sem memória</translation>
    </message>
    <message>
        <source>the encoder was killed (signal %1)</source>
        <translation>o codificador foi encerrado à força (sinal %1)</translation>
    </message>
    <message>
        <source>another program put a file at the output&apos;s name while it was converted; that file was left as it is</source>
        <translation>outro programa criou um arquivo com o nome da saída durante a conversão; esse arquivo foi mantido como estava</translation>
    </message>
    <message>
        <source>came to %1, more than the %2 it has to fit in</source>
        <translation>chegou a %1, mais que os %2 em que precisa caber</translation>
    </message>
    <message>
        <source>found no folder for the statistics of its two passes: %1</source>
        <translation>não encontrou pasta para as estatísticas das suas duas passagens: %1</translation>
    </message>
</context>
<context>
    <name>TDesktopSession</name>
    <message>
        <source>Converting 1 file</source>
        <translation>Convertendo 1 arquivo</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Convertendo %n arquivo</numerusform>
            <numerusform>Convertendo %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Abrir pasta de saída</translation>
    </message>
</context>
<context>
    <name>TFSProgressBar</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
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
        <translation>pasta de saída (vazia: pasta padrão)</translation>
    </message>
    <message>
        <source>directory select</source>
        <translation>escolher pasta</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save Directory</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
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
        <translation>Propriedades do item</translation>
    </message>
    <message>
        <source>Copy &amp;details</source>
        <translation>Copiar &amp;detalhes</translation>
    </message>
    <message>
        <source>(format %1 is not in the format list)</source>
        <translation>(o formato %1 não está na lista de formatos)</translation>
    </message>
    <message>
        <source>file name: %1</source>
        <translation>nome do arquivo: %1</translation>
    </message>
    <message>
        <source>file size: %1 Bytes</source>
        <translation>tamanho do arquivo: %1 bytes</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>erro: %1</translation>
    </message>
    <message>
        <source>output: %1</source>
        <translation>saída: %1</translation>
    </message>
    <message>
        <source>encoding time: %1 s</source>
        <translation>tempo de codificação: %1 s</translation>
    </message>
    <message>
        <source>copied without encoding: the picture and the sound</source>
        <translation>copiado sem codificar: a imagem e o som</translation>
    </message>
    <message>
        <source>copied without encoding: the picture</source>
        <translation>copiado sem codificar: a imagem</translation>
    </message>
    <message>
        <source>copied without encoding: the sound</source>
        <translation>copiado sem codificar: o som</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>ficou de fora: %1</translation>
    </message>
</context>
<context>
    <name>TSessionKeeper</name>
    <message>
        <source>Quelvid did not close properly the last time it ran. </source>
        <translation>O Quelvid não foi fechado corretamente da última vez. </translation>
    </message>
    <message numerus="yes">
        <source>Its list of %n file is back, and all of them were converted.</source>
        <translation>
            <numerusform>Sua lista de %n arquivo voltou, e tudo já estava convertido.</numerusform>
            <numerusform>Sua lista de %n arquivos voltou, e tudo já estava convertido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list of %n files is back, and all of them were converted.</source>
        <translation>
            <numerusform>Sua lista de %n arquivo voltou, e tudo já estava convertido.</numerusform>
            <numerusform>Sua lista de %n arquivos voltou, e tudo já estava convertido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n file is left to convert, and Convert goes on with it.</source>
        <translation>
            <numerusform>Sua lista voltou: falta converter %1 de %n arquivo, e Converter continua com ele.</numerusform>
            <numerusform>Sua lista voltou: falta converter %1 de %n arquivos, e Converter continua com ele.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n files is left to convert, and Convert goes on with it.</source>
        <translation>
            <numerusform>Sua lista voltou: falta converter %1 de %n arquivo, e Converter continua com ele.</numerusform>
            <numerusform>Sua lista voltou: falta converter %1 de %n arquivos, e Converter continua com ele.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its list is back: %1 of %n files are left to convert, and Convert goes on with them.</source>
        <translation>
            <numerusform>Sua lista voltou: faltam converter %1 de %n arquivo, e Converter continua com eles.</numerusform>
            <numerusform>Sua lista voltou: faltam converter %1 de %n arquivos, e Converter continua com eles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were left as they are: they are not the partial outputs that Quelvid made before it was cut off.</source>
        <translation>Estes arquivos foram mantidos como estavam: não são as saídas parciais que o Quelvid criou antes de ser interrompido.</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>the running Quelvid window did not take the files (%1)</source>
        <translation>a janela do Quelvid aberta não aceitou os arquivos (%1)</translation>
    </message>
    <message>
        <source>no private folder for the socket</source>
        <translation>nenhuma pasta privada para o socket</translation>
    </message>
</context>
<context>
    <name>TTreeManager</name>
    <message>
        <source>converting %1</source>
        <translation>convertendo %1</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>convertendo</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>convertido</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>falhou: %1</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>aguardando</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>unknown format</source>
        <translation>formato desconhecido</translation>
    </message>
    <message>
        <source>%1, to %2</source>
        <translation>%1, para %2</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>já existia</translation>
    </message>
</context>
<context>
    <name>TUIHook</name>
    <message>
        <source>Ruxo File List File (*.rfl)|*.rfl</source>
        <translation>Arquivo de lista Ruxo (*.rfl)|*.rfl</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erro desconhecido.</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automático</translation>
    </message>
    <message>
        <source>as many at once as converts fastest</source>
        <translation>quantos ao mesmo tempo converterem mais rápido</translation>
    </message>
    <message>
        <source>&amp;1 at a time</source>
        <translation>&amp;1 por vez</translation>
    </message>
    <message>
        <source>one file after another</source>
        <translation>um arquivo após o outro</translation>
    </message>
    <message>
        <source>&amp;%1 at once</source>
        <translation>&amp;%1 ao mesmo tempo</translation>
    </message>
    <message>
        <source>%1 at once</source>
        <translation>%1 ao mesmo tempo</translation>
    </message>
    <message numerus="yes">
        <source>%n files side by side</source>
        <translation>
            <numerusform>%n arquivo em paralelo</numerusform>
            <numerusform>%n arquivos em paralelo</numerusform>
        </translation>
    </message>
    <message>
        <source>These folders could not be read; their files are left out:</source>
        <translation>Não foi possível ler estas pastas; seus arquivos ficam de fora:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Incluir pasta</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no video or sound files.</source>
        <translation>A pasta “%1” não contém arquivos de vídeo ou áudio.</translation>
    </message>
    <message>
        <source>Make a &amp;new name</source>
        <translation>Usar um &amp;novo nome</translation>
    </message>
    <message>
        <source>keep the file that is there; the new one takes the next free name</source>
        <translation>mantém o arquivo existente; o novo recebe o próximo nome livre</translation>
    </message>
    <message>
        <source>&amp;Skip the file</source>
        <translation>&amp;Pular o arquivo</translation>
    </message>
    <message>
        <source>a complete file there means the item is done</source>
        <translation>se já houver um arquivo completo, o item está pronto</translation>
    </message>
    <message>
        <source>&amp;Replace it</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>the new file replaces the old one once it is complete</source>
        <translation>o novo arquivo substitui o antigo quando estiver completo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Looking for video and sound files in &quot;%1&quot;
%2 found in %3 folders</source>
        <translation>Procurando arquivos de vídeo e som em “%1”
%2 encontrados em %3 pastas</translation>
    </message>
    <message>
        <source>All Supported Formats</source>
        <translation>Todos os formatos suportados</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Arquivos de áudio</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>No program on this computer opens web pages. The address is:
%1</source>
        <translation>Nenhum programa deste computador abre páginas da web. O endereço é:
%1</translation>
    </message>
    <message>
        <source>No program on this computer opens folders. The folder is:
%1</source>
        <translation>Nenhum programa deste computador abre pastas. A pasta é:
%1</translation>
    </message>
</context>
<context>
    <name>TaddDlg</name>
    <message>
        <source>Add Files</source>
        <translation>Incluir arquivos</translation>
    </message>
    <message>
        <source>file count: %1</source>
        <translation>número de arquivos: %1</translation>
    </message>
    <message>
        <source>Ready to go...click OK</source>
        <translation>Pronto... clique em OK</translation>
    </message>
    <message>
        <source>Cancel the operation...click Cancel</source>
        <translation>Cancelar a operação... clique em Cancelar</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>formato: %1</translation>
    </message>
    <message>
        <source>save to: %1</source>
        <translation>salvar em: %1</translation>
    </message>
    <message>
        <source>use global path</source>
        <translation>pasta padrão</translation>
    </message>
    <message>
        <source>beside each original</source>
        <translation>ao lado do original</translation>
    </message>
    <message>
        <source>convert each file into its own folder, next to the original</source>
        <translation>converte cada arquivo em sua própria pasta, ao lado do original</translation>
    </message>
    <message>
        <source>save to: beside each original</source>
        <translation>salvar: ao lado de cada original</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não é possível criar o arquivo “%1”. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, finished %1 of %2</source>
        <translation>
            <numerusform>%n arquivo, %1/%2 prontos</numerusform>
            <numerusform>%n arquivos, %1/%2 prontos</numerusform>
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
        <translation>, cerca de %1 restante</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não é possível abrir o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>Congratulations, works done!</source>
        <translation>Parabéns, tudo convertido!</translation>
    </message>
    <message>
        <source>No file was converted: the encoder could not be started (tried %1).</source>
        <translation>Nenhum arquivo foi convertido: não foi possível iniciar o codificador (tentado: %1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file converted. %2 failed: hover over a red row to see why.</source>
        <translation>
            <numerusform>%1 de %n arquivo convertido. %2 com falha: passe o mouse sobre uma linha vermelha para ver o motivo.</numerusform>
            <numerusform>%1 de %n arquivos convertidos. %2 com falha: passe o mouse sobre uma linha vermelha para ver o motivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files converted. %2 failed: hover over a red row to see why.</source>
        <translation>
            <numerusform>%1 de %n arquivo convertido. %2 com falha: passe o mouse sobre uma linha vermelha para ver o motivo.</numerusform>
            <numerusform>%1 de %n arquivos convertidos. %2 com falha: passe o mouse sobre uma linha vermelha para ver o motivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n file converted.</source>
        <translation>
            <numerusform>Interrompido: %1 de %n arquivo convertido.</numerusform>
            <numerusform>Interrompido: %1 de %n arquivos convertidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted.</source>
        <translation>
            <numerusform>Interrompido: %1 de %n arquivo convertido.</numerusform>
            <numerusform>Interrompido: %1 de %n arquivos convertidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>System Error.  Code: %1.
%2</source>
        <translation>Erro do sistema.  Código: %1.
%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” não é um valor inteiro válido</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already there, complete, and was not converted again.</source>
        <translation>
            <numerusform>%n arquivo já existia, completo, e não foi convertido de novo.</numerusform>
            <numerusform>%n arquivos já existiam, completos, e não foram convertidos de novo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already there, complete, and were not converted again.</source>
        <translation>
            <numerusform>%n arquivo já existia, completo, e não foi convertido de novo.</numerusform>
            <numerusform>%n arquivos já existiam, completos, e não foram convertidos de novo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TmainDlg</name>
    <message>
        <source>add video files</source>
        <translation>incluir arquivos de vídeo</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Incluir</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>procurar atualizações</translation>
    </message>
    <message>
        <source>start converting</source>
        <translation>começar a converter</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Converter</translation>
    </message>
    <message>
        <source>timestamp: 00:00:00</source>
        <translation>tempo: 00:00:00</translation>
    </message>
    <message>
        <source>stop converting</source>
        <translation>parar a conversão</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>online support</source>
        <translation>suporte on-line</translation>
    </message>
    <message>
        <source>S&amp;upport</source>
        <translation>S&amp;uporte</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>load list from a disk file</source>
        <translation>carregar a lista de um arquivo</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>save list to a disk file</source>
        <translation>salvar a lista em um arquivo</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>0 files finished 0 of 0</source>
        <translation>0 arquivos, 0/0 prontos</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>delete selected item</source>
        <translation>excluir o item selecionado</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>clear all items</source>
        <translation>remover todos os itens</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propriedades</translation>
    </message>
    <message>
        <source>show properties</source>
        <translation>mostrar propriedades</translation>
    </message>
    <message>
        <source>&amp;Open output folder</source>
        <translation>Abrir pasta de &amp;saída</translation>
    </message>
    <message>
        <source>open the folder of the output</source>
        <translation>abrir a pasta da saída</translation>
    </message>
    <message>
        <source>Show output &amp;file</source>
        <translation>Mostrar &amp;arquivo de saída</translation>
    </message>
    <message>
        <source>show the converted file</source>
        <translation>mostrar o arquivo convertido</translation>
    </message>
    <message>
        <source>&amp;Simultaneous conversions</source>
        <translation>&amp;Conversões simultâneas</translation>
    </message>
    <message>
        <source>how many files convert at once</source>
        <translation>quantos arquivos converter ao mesmo tempo</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progresso total</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Arquivos a converter</translation>
    </message>
    <message>
        <source>pause converting</source>
        <translation>pausar a conversão</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>P&amp;ausar</translation>
    </message>
    <message>
        <source>&amp;Add folder…</source>
        <translation>&amp;Incluir pasta…</translation>
    </message>
    <message>
        <source>add every video in a folder and its subfolders</source>
        <translation>incluir todos os vídeos de uma pasta e de suas subpastas</translation>
    </message>
    <message>
        <source>&amp;When the converted file exists</source>
        <translation>&amp;Quando o arquivo já existir</translation>
    </message>
    <message>
        <source>what to do when a file of the output&apos;s name is already there</source>
        <translation>o que fazer quando já existe um arquivo com o nome da saída</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Retomar</translation>
    </message>
    <message>
        <source>resume converting</source>
        <translation>retomar a conversão</translation>
    </message>
    <message>
        <source>&amp;Copy what already fits (faster, no loss of quality)</source>
        <translation>C&amp;opiar o que já é compatível (mais rápido, sem perda de qualidade)</translation>
    </message>
    <message>
        <source>sound and picture that already are what the format makes are copied, not encoded again</source>
        <translation>som e imagem que já estão no formato de saída são copiados, não codificados de novo</translation>
    </message>
</context>
</TS>
