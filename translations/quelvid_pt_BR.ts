<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Console</name>
    <message>
        <source>quelvid: no format list found (looked for %1 and %2)</source>
        <translation>quelvid: nenhuma lista de formatos encontrada (procurada em %1 e %2)</translation>
    </message>
    <message>
        <source>quelvid: the format list cannot be read: </source>
        <translation>quelvid: não é possível ler a lista de formatos: </translation>
    </message>
    <message>
        <source>quelvid: unknown format &apos;%1&apos; (quelvid --list-formats lists them)</source>
        <translation>quelvid: formato desconhecido “%1” (quelvid --list-formats lista todos)</translation>
    </message>
    <message>
        <source>quelvid: the output folder &quot;%1&quot; does not exist</source>
        <translation>quelvid: a pasta de saída “%1” não existe</translation>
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
        <source>quelvid: the report file took only part of a line: %1</source>
        <translation>quelvid: o arquivo de relatório recebeu só parte de uma linha: %1</translation>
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
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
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
</context>
<context>
    <name>TUIHook</name>
    <message>
        <source>All Supported Formats|*.mpg;*.mpeg;*.wmv;*.avi;*.vob;*.mov;*.mp2;*.mpv;*.mp4;*.flv|All Files|*.*</source>
        <translation>Todos os formatos suportados|*.mpg;*.mpeg;*.wmv;*.avi;*.vob;*.mov;*.mp2;*.mpv;*.mp4;*.flv|Todos os arquivos|*.*</translation>
    </message>
    <message>
        <source>Ruxo File List File (*.rfl)|*.rfl</source>
        <translation>Arquivo de lista Ruxo (*.rfl)|*.rfl</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erro desconhecido.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no video files.</source>
        <translation>A pasta “%1” não contém arquivos de vídeo.</translation>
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
</context>
</TS>
