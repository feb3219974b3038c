<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Twindle</name>
    <message>
        <source>Twindle Zodovovavor Error!</source>
        <translation>¡Twindle Zodovovavor: error!</translation>
    </message>
    <message>
        <source>Twindle Zodovovavor Information.</source>
        <translation>Twindle Zodovovavor: información.</translation>
    </message>
    <message>
        <source>Twindle Zodovovavor Version</source>
        <translation>Twindle, edición Zodovovavor</translation>
    </message>
    <message>
        <source>Twindle Error!</source>
        <translation>¡Twindle: error!</translation>
    </message>
    <message>
        <source>Twindle Information.</source>
        <translation>Twindle: información.</translation>
    </message>
    <message>
        <source>QORVEL Error!</source>
        <translation>¡QORVEL: error!</translation>
    </message>
    <message>
        <source>QORVEL Information</source>
        <translation>QORVEL: información</translation>
    </message>
    <message>
        <source>Twindle - Zodovovavor Version</source>
        <translation>Twindle - Edición Zodovovavor</translation>
    </message>
    <message>
        <source>Twindle - Zodovovavor Version - Version %1</source>
        <translation>Twindle - Edición Zodovovavor - Versión %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>%1 was not found.  It belongs in the program folder:  %2</source>
        <translation>No se encuentra %1.  Debe estar en la carpeta del programa:  %2</translation>
    </message>
    <message>
        <source>Twindle Zodovovavor - How to Play</source>
        <translation>Twindle Zodovovavor - Cómo se juega</translation>
    </message>
    <message>
        <source>Unable to start a text editor for %1.  Please open this file with any text editor:  %2</source>
        <translation>No se pudo abrir un editor de texto para %1.  Abre este archivo con cualquier editor de texto:  %2</translation>
    </message>
    <message>
        <source>QORVEL.CFG not found in current directory.</source>
        <translation>No se encuentra QORVEL.CFG en la carpeta actual.</translation>
    </message>
    <message>
        <source>QORVEL.INI not found in current directory.</source>
        <translation>No se encuentra QORVEL.INI en la carpeta actual.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in QORVEL.INI.  This category will be skipped.</source>
        <translation>Hay una línea CATEGORY no válida en QORVEL.INI.  Esta categoría se omite.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in QORVEL.INI.</source>
        <translation>QORVEL.INI no tiene ninguna línea CATEGORY válida.</translation>
    </message>
    <message>
        <source>The Twindle Zodovovavor Card Installer will run.  This program will guide you through installing the gamesets that come with Twindle Zodovovavor.</source>
        <translation>Ahora se abre el instalador de cartas de Twindle Zodovovavor.  Te ayudará a instalar los juegos de cartas que trae Twindle Zodovovavor.</translation>
    </message>
    <message>
        <source>Find the pairs that belong together: words, pictures and sounds.</source>
        <translation>Encuentra las parejas que van juntas: palabras, imágenes y sonidos.</translation>
    </message>
    <message>
        <source>Choose Category</source>
        <translation>Elige una categoría</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Jugadores:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Pequeño - 20 cartas</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Mediano - 30 cartas</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Grande - 42 cartas</translation>
    </message>
    <message>
        <source>Current Game:</source>
        <translation>Juego actual:</translation>
    </message>
    <message>
        <source>&amp;Edit Game</source>
        <translation>&amp;Editar juego</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Time Game</source>
        <translation>&amp;Contrarreloj</translation>
    </message>
    <message>
        <source>&amp;Intermittent Shuffle:</source>
        <translation>&amp;Mezclar a ratos:</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>&amp;Begin Game</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>Cannot play Medium Game if screen resolution is less than 800 x 600.</source>
        <translation>El juego mediano necesita una pantalla de al menos 800 x 600.</translation>
    </message>
    <message>
        <source>Cannot play Large Game if screen resolution is less than 1024 x 867.</source>
        <translation>El juego grande necesita una pantalla de al menos 1024 x 867.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in QORVEL.CFG.  The game begins with them all the same.</source>
        <translation>No se pudieron guardar tus ajustes en QORVEL.CFG.  El juego empieza con ellos de todos modos.</translation>
    </message>
    <message>
        <source>No game has been selected yet.</source>
        <translation>Todavía no has elegido ningún juego.</translation>
    </message>
    <message>
        <source>The game file &apos;%1&apos; does not exist.</source>
        <translation>El archivo de juego &apos;%1&apos; no existe.</translation>
    </message>
    <message>
        <source>The game file &apos;%1&apos; cannot be read.</source>
        <translation>No se puede leer el archivo de juego &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Invalid entry found:  %1</source>
        <translation>Entrada no válida:  %1</translation>
    </message>
    <message>
        <source>Invalid Picture Extention %1 found (must be .GIF, .BMP, or .JPG)</source>
        <translation>Extensión de imagen %1 no válida (debe ser .GIF, .BMP o .JPG)</translation>
    </message>
    <message>
        <source>Invalid Sound Extention %1 found (must be .WAV)</source>
        <translation>Extensión de sonido %1 no válida (debe ser .WAV)</translation>
    </message>
    <message>
        <source>File referenced in game not found:  %1</source>
        <translation>Falta un archivo del juego:  %1</translation>
    </message>
    <message>
        <source>picture
not available</source>
        <translation>imagen
no disponible</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Mezclando</translation>
    </message>
    <message>
        <source>If you missed the last sound played, you can replay it by pressing R.</source>
        <translation>Si no oíste el último sonido, pulsa R para oírlo otra vez.</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Categoría:  %1</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>Categoría CON TIEMPO:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Parejas:</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Te toca, %1</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>¡RÁPIDO, %1!</translation>
    </message>
    <message>
        <source>Invalid entry found in game %1, Item # %2</source>
        <translation>Entrada no válida en el juego %1, carta n.º %2</translation>
    </message>
    <message>
        <source>This program cannot proceed.</source>
        <translation>El programa no puede continuar.</translation>
    </message>
    <message>
        <source>The game %1 cannot be read.  Please choose it again.</source>
        <translation>No se puede leer el juego %1.  Elígelo otra vez.</translation>
    </message>
    <message>
        <source>The game %1 does not hold enough pairs for this game size.  Please choose a smaller game.</source>
        <translation>El juego %1 no tiene suficientes parejas para este tamaño.  Elige un juego más pequeño.</translation>
    </message>
    <message>
        <source>Game Statistics:</source>
        <translation>Resultados:</translation>
    </message>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Resultados con tiempo:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Límite:</translation>
    </message>
    <message>
        <source>%1 Matches: %2</source>
        <translation>%1 Parejas: %2</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Parejas: %1 de %2</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Aciertos:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <extracomment>The File menu&apos;s entry for the Play Again button: the same words as the button where they fit its 121 pixels (German keeps &quot;Nochmal&quot; on the button, &quot;Nochmal spielen&quot; in the menu).</extracomment>
        <translation>&amp;Jugar otra vez</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Jugar otra vez</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>A memory game of associations for one to four players</source>
        <translation>Un juego de memoria de parejas para uno a cuatro jugadores</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Basado en el clásico juego de memoria</translation>
    </message>
    <message>
        <source>Create your own association game!  See QORVEL.TXT</source>
        <translation>¡Crea tu propio juego!  Mira QORVEL_ES.TXT</translation>
    </message>
    <message>
        <source>(F1) for details.</source>
        <translation>(F1) para más.</translation>
    </message>
    <message>
        <source>For more gamesets, see</source>
        <translation>Más juegos de cartas en</translation>
    </message>
    <message>
        <source>Version %1, free software (GPL)</source>
        <translation>Versión %1, software libre (GPL)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Editar categorías</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Editar categorías en el archivo &amp;INI</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>NOTA:  los cambios del archivo INI se aplicarán cuando vuelvas a abrir el programa o elijas JUGAR OTRA VEZ al final de esta partida</translation>
    </message>
    <message>
        <source>Twindle - Zodovovavor Version - Edit Game Screen</source>
        <translation>Twindle - Edición Zodovovavor - Editar juego</translation>
    </message>
    <message>
        <source>Game Name:</source>
        <translation>Nombre del juego:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Item 1</source>
        <translation>Carta 1</translation>
    </message>
    <message>
        <source>- Pairs With -</source>
        <translation>- va con -</translation>
    </message>
    <message>
        <source>Item 2</source>
        <translation>Carta 2</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>INS</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>SUP</translation>
    </message>
    <message>
        <source>up</source>
        <translation>subir</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bajar</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuevo juego</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Cargar juego</translation>
    </message>
    <message>
        <source>S&amp;ave Game</source>
        <translation>&amp;Guardar juego</translation>
    </message>
    <message>
        <source>Load &amp;Picture -&gt;</source>
        <translation>&amp;Imagen -&gt;</translation>
    </message>
    <message>
        <source>Load &amp;Sound -&gt;</source>
        <translation>&amp;Sonido -&gt;</translation>
    </message>
    <message>
        <source>&amp;Close -&gt;</source>
        <translation>Ce&amp;rrar -&gt;</translation>
    </message>
    <message>
        <source># of Pairs:</source>
        <translation>Parejas:</translation>
    </message>
    <message>
        <source>E&amp;xit Editor</source>
        <translation>Sa&amp;lir del editor</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <extracomment>The File menu&apos;s entry for the S&amp;ave Game button: the same words as the button, with its own access key in the File menu.</extracomment>
        <translation>&amp;Guardar juego</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Load &amp;Picture</source>
        <translation>Cargar &amp;imagen</translation>
    </message>
    <message>
        <source>Item &amp;1 Language</source>
        <translation>Idioma de la carta &amp;1</translation>
    </message>
    <message>
        <source>Item &amp;2 Language</source>
        <translation>Idioma de la carta &amp;2</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguno</translation>
    </message>
    <message>
        <source>Load &amp;Sound</source>
        <translation>Cargar &amp;sonido</translation>
    </message>
    <message>
        <source>Use this window to work on alignment, or to add blank lines before short phrases.</source>
        <translation>Aquí puedes probar la alineación o añadir líneas en blanco antes de frases cortas.</translation>
    </message>
    <message>
        <source>Editable Sample Text Box</source>
        <translation>Texto de ejemplo editable</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Object Not Found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>T = text, P = picture, S = sound</source>
        <translation>T = texto, P = imagen, S = sonido</translation>
    </message>
    <message>
        <source>QORVEL Information!</source>
        <translation>¡QORVEL: información!</translation>
    </message>
    <message>
        <source>To start, type an 8-character game name in the yellow box and hit the NEW GAME button.</source>
        <extracomment>The yellow box is the Directory box, where the game&apos;s directory name goes: say so rather than &quot;game name&quot;, which is the box above it.</extracomment>
        <translation>Para empezar, escribe un nombre de carpeta de hasta 8 caracteres en la casilla amarilla Carpeta y pulsa NUEVO JUEGO.</translation>
    </message>
    <message>
        <source>Unexpected error checking existing game file:  %1 not found.</source>
        <translation>Error inesperado al comprobar el archivo de juego:  no se encuentra %1.</translation>
    </message>
    <message>
        <source>Save Existing %1.TWD first?</source>
        <translation>¿Guardar primero %1.TWD?</translation>
    </message>
    <message>
        <source>Cannot save without a directory name.</source>
        <translation>No se puede guardar sin nombre de carpeta.</translation>
    </message>
    <message>
        <source>Save %1.TWD?</source>
        <translation>¿Guardar %1.TWD?</translation>
    </message>
    <message>
        <source>The Directory Name Box has changed.  Save to the new file?</source>
        <translation>El nombre de la carpeta ha cambiado.  ¿Guardar en el archivo nuevo?</translation>
    </message>
    <message>
        <source>A file by this name already exists.  Replace?</source>
        <translation>Ya existe un archivo con este nombre.  ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>%1 directory&apos;s sound and graphics files copied to %2 directory.  If any files already existed there, they were not replaced.</source>
        <translation>Los sonidos e imágenes de la carpeta %1 se copiaron en la carpeta %2.  Los archivos que ya estaban allí no se reemplazaron.</translation>
    </message>
    <message>
        <source>Please specify a new 8-character name in the yellow box before trying to create a new game.</source>
        <translation>Escribe primero un nombre nuevo de hasta 8 caracteres en la casilla amarilla.</translation>
    </message>
    <message>
        <source>Create a New Game called %1?</source>
        <translation>¿Crear un juego nuevo llamado %1?</translation>
    </message>
    <message>
        <source>A directory by this name already exists.  New game not created.</source>
        <translation>Ya existe una carpeta con este nombre.  No se creó el juego nuevo.</translation>
    </message>
    <message>
        <source>Game Created.</source>
        <translation>Juego creado.</translation>
    </message>
    <message>
        <source>Cannot navigate to a higher level directory than %1</source>
        <translation>No se puede subir más allá de %1</translation>
    </message>
    <message>
        <source>file is not a valid TWD file.  Ignoring.</source>
        <translation>el archivo no es un archivo TWD válido.  Se ignora.</translation>
    </message>
    <message>
        <source>Directory Name cannot exceed 8 characters.  Changing the name to %1</source>
        <translation>El nombre de la carpeta tiene como mucho 8 caracteres.  El nombre pasa a ser %1</translation>
    </message>
    <message>
        <source>There was an error accessing QORVEL.INI.</source>
        <translation>Hubo un error al acceder a QORVEL.INI.</translation>
    </message>
    <message>
        <source>Only the first %1 items of %2 are shown; saving will drop the rest.</source>
        <translation>Solo se muestran las primeras %1 cartas de %2; al guardar se pierde el resto.</translation>
    </message>
    <message>
        <source>Some items of %1 are longer than %2 characters; the editor shows the first %2 characters of each, and saving will drop the rest.</source>
        <translation>Algunas cartas de %1 tienen más de %2 caracteres; el editor muestra los primeros %2 de cada una y al guardar se pierde el resto.</translation>
    </message>
    <message>
        <source>%1 holds more than the editor shows.  Saving over it will drop the rest.  Save anyway?</source>
        <translation>%1 tiene más de lo que muestra el editor.  Si lo sobrescribes se pierde el resto.  ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>An item can hold at most %1 characters.</source>
        <translation>Una carta tiene como mucho %1 caracteres.</translation>
    </message>
    <message>
        <source>The editor holds at most 30000 items (15000 pairs).  There is no room to insert another row; delete a row first.</source>
        <translation>El editor admite como mucho 30000 cartas (15000 parejas).  No cabe otra fila; borra antes una fila.</translation>
    </message>
    <message>
        <source>The editor holds at most 30000 items (15000 pairs).  There are no rows after item 30000.</source>
        <translation>El editor admite como mucho 30000 cartas (15000 parejas).  No hay filas después de la carta 30000.</translation>
    </message>
    <message>
        <source>The directory name must be a plain name: it cannot hold &quot;/&quot;, &quot;\&quot;, a double quote or control characters, and it cannot be &quot;.&quot; or &quot;..&quot;.  Please type another name in the yellow box.</source>
        <translation>El nombre de la carpeta debe ser un nombre sencillo: sin &quot;/&quot;, &quot;\&quot;, comillas ni caracteres de control, y no puede ser &quot;.&quot; ni &quot;..&quot;.  Escribe otro nombre en la casilla amarilla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a name that Twindle Zodovovavor keeps for its own files.  Please type another name in the yellow box.</source>
        <translation>&quot;%1&quot; es un nombre que Twindle Zodovovavor reserva para sus propios archivos.  Escribe otro nombre en la casilla amarilla.</translation>
    </message>
    <message>
        <source>The game name cannot be empty or hold a full stop (&quot;.&quot;) or a double quote.  Please change it before saving.</source>
        <translation>El nombre del juego no puede estar vacío ni tener un punto (&quot;.&quot;) o comillas.  Cámbialo antes de guardar.</translation>
    </message>
    <message>
        <source>Pair %1 (items %2 and %3) cannot have one side empty.  Please fill it in or clear both sides before saving.</source>
        <translation>La pareja %1 (cartas %2 y %3) tiene un lado vacío.  Rellénalo o vacía los dos lados antes de guardar.</translation>
    </message>
    <message>
        <source>Item %1 cannot hold a double quote together with a comma or a line break.  Please remove one of them before saving.</source>
        <translation>La carta %1 no puede tener comillas junto con una coma o un salto de línea.  Quita uno de los dos antes de guardar.</translation>
    </message>
    <message>
        <source>A game file opens from its own directory inside the program folder.  Ignoring.</source>
        <translation>Un archivo de juego se abre desde su propia carpeta dentro de la carpeta del programa.  Se ignora.</translation>
    </message>
    <message>
        <source>The game file %1 could not be written.  The game was not saved.</source>
        <translation>No se pudo escribir el archivo de juego %1.  El juego no se guardó.</translation>
    </message>
    <message>
        <source>The game file %1 could not be read.  The editor shows no items.</source>
        <translation>No se pudo leer el archivo de juego %1.  El editor no muestra cartas.</translation>
    </message>
    <message>
        <source>The directory %1 could not be created.  Nothing was saved or created.</source>
        <translation>No se pudo crear la carpeta %1.  No se guardó ni se creó nada.</translation>
    </message>
    <message>
        <source>The directory %1 is a link to another folder.  The editor saves nothing there.</source>
        <translation>La carpeta %1 es un enlace a otra carpeta.  El editor no guarda nada en ella.</translation>
    </message>
    <message>
        <source>Not every sound and graphics file of the %1 directory could be copied to the %2 directory.</source>
        <translation>No se pudieron copiar todos los sonidos e imágenes de la carpeta %1 en la carpeta %2.</translation>
    </message>
    <message>
        <source>&amp;Install Gameset File...</source>
        <translation>&amp;Instalar archivo de cartas...</translation>
    </message>
    <message>
        <source>Install Gameset File</source>
        <translation>Instalar archivo de cartas</translation>
    </message>
    <message>
        <source>The Twindle Zodovovavor Card Installer could not be started.  Please check that &quot;qorvel card install&quot; lies in the game&apos;s folder.</source>
        <translation>No se pudo abrir el instalador de cartas de Twindle Zodovovavor.  Comprueba que &quot;qorvel card install&quot; está en la carpeta del juego.</translation>
    </message>
    <message>
        <source>&amp;Export Gameset...</source>
        <translation>E&amp;xportar juego de cartas...</translation>
    </message>
    <message>
        <source>Export Gameset</source>
        <translation>Exportar juego de cartas</translation>
    </message>
    <message>
        <source>Gameset Files (*.twdz)</source>
        <translation>Archivos de cartas (*.twdz)</translation>
    </message>
    <message>
        <source>Please create or load a game before exporting it as a gameset file.</source>
        <translation>Crea o carga primero un juego antes de exportarlo como archivo de cartas.</translation>
    </message>
    <message>
        <source>The file %1 that this game names is not in the %2 directory.  The gameset file was not written.</source>
        <translation>El archivo %1 que nombra este juego no está en la carpeta %2.  No se escribió el archivo de cartas.</translation>
    </message>
    <message>
        <source>The gameset file %1 could not be written.  Nothing was exported.</source>
        <translation>No se pudo escribir el archivo de cartas %1.  No se exportó nada.</translation>
    </message>
    <message>
        <source>%1 exported to %2.  Open this file on another computer to install the gameset there.</source>
        <translation>%1 exportado a %2.  Abre este archivo en otro ordenador para instalar allí el juego de cartas.</translation>
    </message>
    <message>
        <source>no slot is selected to put this file in.</source>
        <translation>no hay ninguna casilla elegida para este archivo.</translation>
    </message>
    <message>
        <source>The directory name has changed.  Before continuing, hit SAVE GAME to save this game to the new name, or hit NEW GAME to create an empty game by this name.</source>
        <extracomment>Also shown while no game is open and SAVE GAME is greyed out: put NEW GAME first and offer SAVE GAME for an open game only. Name the buttons as their captions read.</extracomment>
        <translation>El nombre de la carpeta ha cambiado.  Antes de seguir, pulsa NUEVO JUEGO para crear un juego vacío con este nombre o, si hay un juego abierto, GUARDAR JUEGO para guardarlo con el nombre nuevo.</translation>
    </message>
    <message>
        <source>This item already exists in the current game.  Insert here anyway?</source>
        <translation>Esta carta ya está en este juego.  ¿Insertarla aquí de todos modos?</translation>
    </message>
    <message>
        <source>An Unknown error has happened copying the file %1 to the directory %2</source>
        <translation>Hubo un error desconocido al copiar el archivo %1 en la carpeta %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.  Nothing was copied.</source>
        <translation>No se puede leer el archivo %1.  No se copió nada.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; cannot be kept in a game file: a name cannot hold a double quote or begin or end with a blank.  Please rename the file.  Nothing was copied.</source>
        <translation>El nombre de archivo &quot;%1&quot; no cabe en un archivo de juego: un nombre no puede tener comillas ni empezar o acabar con un espacio.  Cambia el nombre del archivo.  No se copió nada.</translation>
    </message>
    <message>
        <source>The sound %1 is no wave sound the game can play, or it is longer than %2 minutes or larger than %3 MB.  Nothing was copied.</source>
        <translation>El sonido %1 no es un sonido wave que el juego pueda reproducir, o dura más de %2 minutos o pesa más de %3 MB.  No se copió nada.</translation>
    </message>
    <message>
        <source>The picture %1 is larger than %2 MB or cannot be read as a picture, and the game cannot show it.  Nothing was copied.</source>
        <translation>La imagen %1 pesa más de %2 MB o no se puede leer como imagen, y el juego no puede mostrarla.  No se copió nada.</translation>
    </message>
    <message>
        <source>The type must be T for text, P for picture, or S for sound.</source>
        <translation>El tipo debe ser T para texto, P para imagen o S para sonido.</translation>
    </message>
    <message>
        <source>Quotes not allowed.</source>
        <translation>No se permiten comillas.</translation>
    </message>
    <message>
        <source>The category must have a name.</source>
        <translation>La categoría necesita un nombre.</translation>
    </message>
    <message>
        <source>The game name cannot hold a full stop (&quot;.&quot;) or a double quote.</source>
        <translation>El nombre del juego no puede tener un punto (&quot;.&quot;) ni comillas.</translation>
    </message>
    <message>
        <source>Card %1, face down</source>
        <translation>Carta %1, boca abajo</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carta %1: %2</translation>
    </message>
    <message>
        <source>sound, %1</source>
        <translation>sonido, %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation>Parar el sonido</translation>
    </message>
    <message>
        <source>Replay the last sound</source>
        <translation>Repetir el último sonido</translation>
    </message>
    <message>
        <source>Player %1 Name</source>
        <translation>Nombre del jugador %1</translation>
    </message>
    <message>
        <source>Item %1 type</source>
        <translation>Tipo de la carta %1</translation>
    </message>
    <message>
        <source>Item %1 content</source>
        <translation>Contenido de la carta %1</translation>
    </message>
    <message>
        <source>Game Name</source>
        <translation>Nombre del juego</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Gameset files</source>
        <translation>Archivos de cartas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Sample card</source>
        <translation>Carta de ejemplo</translation>
    </message>
    <message>
        <source>Gameset folders</source>
        <translation>Carpetas de cartas</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Ten rows up</source>
        <translation>Diez filas arriba</translation>
    </message>
    <message>
        <source>One row up</source>
        <translation>Una fila arriba</translation>
    </message>
    <message>
        <source>One row down</source>
        <translation>Una fila abajo</translation>
    </message>
    <message>
        <source>Ten rows down</source>
        <translation>Diez filas abajo</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Menos jugadores</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Más jugadores</translation>
    </message>
    <message>
        <source>Shorter time limit</source>
        <translation>Menos tiempo</translation>
    </message>
    <message>
        <source>Longer time limit</source>
        <translation>Más tiempo</translation>
    </message>
    <message>
        <source>Twindle Zodovovavor - Card Install - Version %1</source>
        <translation>Twindle Zodovovavor - Instalar cartas - Versión %1</translation>
    </message>
    <message>
        <source>QORVEL Game Install</source>
        <translation>QORVEL: instalar juegos</translation>
    </message>
    <message>
        <source>QORVEL Game Install Error!</source>
        <translation>¡QORVEL: error al instalar!</translation>
    </message>
    <message>
        <source>Please make sure your Twindle Zodovovavor CD-Rom is in the drive and direct the Drive window to your CD-Rom drive.</source>
        <translation>Pon el CD-ROM de Twindle Zodovovavor en la unidad y elige tu unidad de CD-ROM en la lista de unidades.</translation>
    </message>
    <message>
        <source>If you have .TWD files in a location other than the Twindle Zodovovavor CD-Rom, you may use the Drive and Directory windows to find those as well.</source>
        <translation>Si tienes archivos .TWD en otro sitio que no sea el CD-ROM, también puedes buscarlos con las listas de unidades y carpetas.</translation>
    </message>
    <message>
        <source>The gameset installation is complete.  You may now start Twindle Zodovovavor, and play with these categories.</source>
        <translation>Ya están instalados los juegos de cartas.  Ahora puedes abrir Twindle Zodovovavor y jugar con estas categorías.</translation>
    </message>
    <message>
        <source>To install another gameset, navigate to a new directory and select another gameset.</source>
        <translation>Para instalar otro juego de cartas, ve a otra carpeta y elige otro.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .TWS files.</source>
        <translation>Ve a una unidad o carpeta con archivos .TWS.</translation>
    </message>
    <message>
        <source>Found QORVEL Gameset (.TWD) files.</source>
        <translation>Se encontraron juegos de cartas QORVEL (.TWD).</translation>
    </message>
    <message>
        <source>No Gameset (.TWD) files found in this directory.</source>
        <translation>No hay juegos de cartas (.TWD) en esta carpeta.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating QORVEL.INI file with categories.</source>
        <translation>Cartas copiadas.  Añadiendo las categorías a QORVEL.INI.</translation>
    </message>
    <message>
        <source>Files copied and QORVEL.INI updated with categories.</source>
        <translation>Archivos copiados y categorías añadidas a QORVEL.INI.</translation>
    </message>
    <message>
        <source>No gamesets have been selected.</source>
        <translation>No has elegido ningún juego de cartas.</translation>
    </message>
    <message>
        <source>Source and Destination are the same.  Files WILL NOT be copied, but the QORVEL.INI will be updated with this category.</source>
        <translation>El origen y el destino son el mismo.  Los archivos NO se copiarán, pero QORVEL.INI recibirá esta categoría.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Hubo un error al copiar un archivo.</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Hubo un error al reemplazar un archivo.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: the name of a gameset cannot hold a backslash (\) or a control character.  Please rename the file.  Nothing was installed.</source>
        <translation>El archivo de cartas &quot;%1&quot; no se puede instalar: el nombre de un juego de cartas no puede contener una barra invertida (\) ni un carácter de control.  Cambia el nombre del archivo.  No se instaló nada.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: the name of a gameset cannot hold a double quote (&quot;).  Please rename the file.  Nothing was installed.</source>
        <translation>El archivo de cartas &quot;%1&quot; no se puede instalar: el nombre de un juego de cartas no puede contener comillas dobles (&quot;).  Cambia el nombre del archivo.  No se instaló nada.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: the name of a gameset cannot begin or end with a blank.  Please rename the file.  Nothing was installed.</source>
        <translation>El archivo de cartas &quot;%1&quot; no se puede instalar: el nombre de un juego de cartas no puede empezar ni terminar con un espacio.  Cambia el nombre del archivo.  No se instaló nada.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: &quot;%2&quot; is a name that Twindle Zodovovavor keeps for its own files.  Please rename the file.  Nothing was installed.</source>
        <translation>El archivo de cartas &quot;%1&quot; no se puede instalar: &quot;%2&quot; es un nombre que Twindle Zodovovavor reserva para sus propios archivos.  Cambia el nombre del archivo.  No se instaló nada.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: its title &quot;%2&quot; holds a double quote (&quot;), which the list of categories (QORVEL.INI) cannot keep.  Please change the title.  Nothing was installed.</source>
        <translation>El archivo de cartas &quot;%1&quot; no se puede instalar: su título &quot;%2&quot; contiene comillas dobles (&quot;), que la lista de categorías (QORVEL.INI) no puede guardar.  Cambia el título.  No se instaló nada.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: its files come to more than a gameset can hold (&quot;%2&quot; is too large).  Nothing was installed.</source>
        <translation>El archivo de cartas &quot;%1&quot; no se puede instalar: sus archivos ocupan más de lo que puede tener un juego de cartas (&quot;%2&quot; es demasiado grande).  No se instaló nada.</translation>
    </message>
    <message>
        <source>Twindle Zodovovavor could not be started.  Please check that &quot;twindle association version&quot; lies in the installer&apos;s folder.</source>
        <translation>No se pudo abrir Twindle Zodovovavor.  Comprueba que &quot;twindle association version&quot; está en la carpeta del instalador.</translation>
    </message>
    <message>
        <source>&amp;Open Gameset File...</source>
        <translation>&amp;Abrir archivo de cartas...</translation>
    </message>
    <message>
        <source>Open Gameset File</source>
        <translation>Abrir archivo de cartas</translation>
    </message>
    <message>
        <source>Gameset Files (*.twdz *.TWDZ)</source>
        <translation>Archivos de cartas (*.twdz *.TWDZ)</translation>
    </message>
    <message>
        <source>Found a QORVEL Gameset in %1.</source>
        <translation>Hay un juego de cartas QORVEL en %1.</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Copiando %1   a   %2</translation>
    </message>
    <message>
        <source>The directory %1 already exists.  Replace it and all of its files with this gameset?</source>
        <translation>La carpeta %1 ya existe.  ¿Reemplazarla, con todos sus archivos, por este juego de cartas?</translation>
    </message>
    <message>
        <source>%1 is not a gameset file.  Gameset files (.TWDZ) are made by the Twindle Zodovovavor editor.  Nothing was installed.</source>
        <translation>%1 no es un archivo de cartas.  Los archivos de cartas (.TWDZ) los hace el editor de Twindle Zodovovavor.  No se instaló nada.</translation>
    </message>
    <message>
        <source>%1 is damaged.  Please copy the gameset file (.TWDZ) again.  Nothing was installed.</source>
        <translation>%1 está dañado.  Copia otra vez el archivo de cartas (.TWDZ).  No se instaló nada.</translation>
    </message>
    <message>
        <source>%1 is protected by a password.  Gameset files (.TWDZ) cannot be encrypted.  Nothing was installed.</source>
        <translation>%1 tiene contraseña.  Los archivos de cartas (.TWDZ) no pueden estar cifrados.  No se instaló nada.</translation>
    </message>
    <message>
        <source>%1 is one part of an archive split into several files.  A gameset file (.TWDZ) must be one whole file.  Nothing was installed.</source>
        <translation>%1 es una parte de un archivo dividido en varios.  Un archivo de cartas (.TWDZ) debe ser un solo archivo entero.  No se instaló nada.</translation>
    </message>
    <message>
        <source>%1 holds more files than a gameset can have.  Nothing was installed.</source>
        <translation>%1 tiene más archivos de los que puede tener un juego de cartas.  No se instaló nada.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a sound or graphics file of a gameset.  Nothing was installed.</source>
        <translation>%1 tiene &quot;%2&quot;, que no es un sonido ni una imagen de un juego de cartas.  No se instaló nada.</translation>
    </message>
    <message>
        <source>%1 holds both &quot;%2&quot; and &quot;%3&quot;, names that differ only in case.  Nothing was installed.</source>
        <translation>%1 tiene &quot;%2&quot; y &quot;%3&quot;, nombres que solo se distinguen en mayúsculas y minúsculas.  No se instaló nada.</translation>
    </message>
    <message>
        <source>%1 holds no gameset (.TWD) file.  Nothing was installed.</source>
        <translation>%1 no tiene ningún archivo de juego (.TWD).  No se instaló nada.</translation>
    </message>
    <message>
        <source>%1 holds two gameset (.TWD) files, &quot;%2&quot; and &quot;%3&quot;.  Nothing was installed.</source>
        <translation>%1 tiene dos archivos de juego (.TWD), &quot;%2&quot; y &quot;%3&quot;.  No se instaló nada.</translation>
    </message>
    <message>
        <source>%1 holds the gameset file &quot;%2&quot;, which has no title.  Nothing was installed.</source>
        <translation>%1 tiene el archivo de juego &quot;%2&quot;, que no tiene título.  No se instaló nada.</translation>
    </message>
    <message>
        <source>%1 does not hold the file &quot;%2&quot;, which the gameset names.  Nothing was installed.</source>
        <translation>%1 no tiene el archivo &quot;%2&quot; que nombra el juego de cartas.  No se instaló nada.</translation>
    </message>
    <message>
        <source>%1 unpacks to more than a gameset can hold (&quot;%2&quot; is too large).  Nothing was installed.</source>
        <translation>%1, descomprimido, ocupa más de lo que cabe en un juego de cartas (&quot;%2&quot; es demasiado grande).  No se instaló nada.</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Borrando %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is listed as &quot;%2&quot;: a category name holds no full stop.</source>
        <translation>&quot;%1&quot; aparece como &quot;%2&quot;: un nombre de categoría no lleva punto.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo se juega</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>As the &amp;Desktop</source>
        <translation>Como el &amp;escritorio</translation>
    </message>
    <message>
        <source>The language is used from the next start of the game.</source>
        <translation>El idioma se aplicará cuando vuelvas a abrir el juego.</translation>
    </message>
    <message>
        <source>The game speaks the chosen language from its next start, and so does the Card Installer.</source>
        <translation>El idioma elegido se aplicará cuando vuelvas a abrir el juego y el instalador de cartas.</translation>
    </message>
    <message>
        <source>The language could not be kept in %1.  The game keeps speaking as before.</source>
        <translation>No se pudo guardar el idioma en %1.  El juego sigue hablando como antes.</translation>
    </message>
    <message>
        <source>Select gameset %1</source>
        <translation>Elegir juego de cartas %1</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Persona</translation>
    </message>
    <message>
        <source>Computer - &amp;Easy</source>
        <translation>Ordenador - &amp;fácil</translation>
    </message>
    <message>
        <source>Computer - &amp;Medium</source>
        <translation>Ordenador - &amp;medio</translation>
    </message>
    <message>
        <source>Computer - &amp;Hard</source>
        <translation>Ordenador - &amp;difícil</translation>
    </message>
    <message>
        <source>A person plays</source>
        <translation>Juega una persona</translation>
    </message>
    <message>
        <source>The computer plays</source>
        <translation>Juega el ordenador</translation>
    </message>
    <message>
        <source>Who plays: a person, or the computer at an easy, medium or hard level</source>
        <translation>Quién juega: una persona o el ordenador, en nivel fácil, medio o difícil</translation>
    </message>
    <message>
        <source>A timed game is played by one person, so the computer cannot play it</source>
        <translation>Una partida con tiempo la juega una sola persona, así que el ordenador no puede jugarla</translation>
    </message>
    <message>
        <source>At least one person plays, so the computer cannot take every seat</source>
        <translation>Tiene que jugar al menos una persona, así que el ordenador no puede ocupar todos los puestos</translation>
    </message>
    <message>
        <source>If you&apos;re tired of waiting for a sound to play, and it is the second item attempted, Press SPACE or ESC to terminate it early.</source>
        <translation>Si un sonido tarda mucho y es la segunda carta, pulsa ESPACIO o ESC para pararlo.</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nueva partida...</translation>
    </message>
    <message>
        <source>Are you sure you want to end this game?</source>
        <translation>¿Seguro que quieres terminar esta partida?</translation>
    </message>
    <message>
        <source>picture, %1</source>
        <translation>imagen, %1</translation>
    </message>
    <message>
        <source>No match. Go, %1.</source>
        <translation>No es pareja. Te toca, %1.</translation>
    </message>
    <message>
        <source>No match. Hurry, %1.</source>
        <translation>No es pareja. Rápido, %1.</translation>
    </message>
    <message>
        <source>%1 turns card %2: %3</source>
        <translation>%1 da la vuelta a la carta %2: %3</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Game Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Install These Gamesets</source>
        <translation>Instalar estos juegos de cartas</translation>
    </message>
    <message>
        <source>Return to Twindle Zodovovavor</source>
        <translation>Volver a Twindle Zodovovavor</translation>
    </message>
    <message>
        <source>&amp;Read Text Cards Aloud</source>
        <translation>&amp;Leer en voz alta las cartas de texto</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <translation>&amp;Voz</translation>
    </message>
    <message>
        <source>Reading aloud needs the package %1.  Install it, then start the game again.</source>
        <translation>Para leer en voz alta hace falta el paquete %1.  Instálalo y vuelve a abrir el juego.</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>ARRIBA</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>ABAJO</translation>
    </message>
    <message>
        <source>Your game folder %1 cannot be made: %2.</source>
        <translation>No se puede crear tu carpeta del juego %1: %2.</translation>
    </message>
    <message>
        <source>Click to open your game folder, where your gamesets are, in the file manager</source>
        <translation>Haz clic para abrir tu carpeta del juego, donde están tus juegos de cartas, en el gestor de archivos</translation>
    </message>
    <message>
        <source>Unable to open a file manager.  Your gamesets are in this folder:  %1</source>
        <translation>No se puede abrir el gestor de archivos.  Tus juegos de cartas están en esta carpeta:  %1</translation>
    </message>
    <message>
        <source>&amp;Import List...</source>
        <translation>&amp;Importar lista...</translation>
    </message>
    <message>
        <source>Expo&amp;rt List...</source>
        <translation>Exportar &amp;lista...</translation>
    </message>
    <message>
        <source>Import List</source>
        <translation>Importar lista</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Exportar lista</translation>
    </message>
    <message>
        <source>Lists (*.csv *.tsv *.txt);;All Files (*)</source>
        <translation>Listas (*.csv *.tsv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>CSV Lists (*.csv)</source>
        <translation>Listas CSV (*.csv)</translation>
    </message>
    <message>
        <source>List: %1</source>
        <translation>Lista: %1</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Codificación:</translation>
    </message>
    <message>
        <source>This list is not UTF-8.  Choose the encoding in which its words read right.</source>
        <translation>Esta lista no está en UTF-8.  Elige la codificación con la que sus palabras se leen bien.</translation>
    </message>
    <message>
        <source>Se&amp;parator:</source>
        <translation>&amp;Separador:</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Item &amp;1 from:</source>
        <translation>Carta &amp;1 de:</translation>
    </message>
    <message>
        <source>Item &amp;2 from:</source>
        <translation>Carta &amp;2 de:</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>The first row &amp;names the columns</source>
        <translation>La primera fila &amp;nombra las columnas</translation>
    </message>
    <message>
        <source>The first rows of the list:</source>
        <translation>Las primeras filas de la lista:</translation>
    </message>
    <message>
        <source>Pairs to add: %1</source>
        <translation>Parejas que se añaden: %1</translation>
    </message>
    <message>
        <source>Rows left out: %1</source>
        <translation>Filas omitidas: %1</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>rows %1 to %2</source>
        <translation>filas %1 a %2</translation>
    </message>
    <message>
        <source>%1: the row is empty</source>
        <translation>%1: la fila está vacía</translation>
    </message>
    <message>
        <source>%1: %2 is empty</source>
        <translation>%1: %2 está vacía</translation>
    </message>
    <message>
        <source>%1: %2 is longer than the %3 characters an item can hold</source>
        <translation>%1: %2 supera los %3 caracteres que caben en una carta</translation>
    </message>
    <message>
        <source>%1: %2 holds a control character</source>
        <translation>%1: %2 contiene un carácter de control</translation>
    </message>
    <message>
        <source>%1: %2 holds a double quote, which a game file cannot keep</source>
        <translation>%1: %2 contiene una comilla doble, que un archivo de juego no puede guardar</translation>
    </message>
    <message>
        <source>%1: %2 names the file %3, which was not found</source>
        <translation>%1: %2 nombra el archivo %3, que no se encontró</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 names a file %3, but another file of that name is already in the list</source>
        <translation>%1: %2 nombra un archivo %3, pero ya hay otro archivo con ese nombre en la lista</translation>
    </message>
    <message>
        <source>%1: %2 names a file %3, but the game&apos;s directory holds a different file of that name</source>
        <translation>%1: %2 nombra un archivo %3, pero el directorio del juego tiene otro archivo con ese nombre</translation>
    </message>
    <message>
        <source>%1: no room, as the editor holds at most 30000 items (15000 pairs)</source>
        <translation>%1: no hay sitio, el editor admite como mucho 30000 cartas (15000 parejas)</translation>
    </message>
    <message>
        <source>%1: a quote opens and never closes, so the row runs to the end of the list</source>
        <translation>%1: una comilla se abre y nunca se cierra, así que la fila llega hasta el final de la lista</translation>
    </message>
    <message>
        <source>The list %1 could not be read: it is missing, is no regular file or is larger than %2 MB.</source>
        <translation>No se pudo leer la lista %1: falta, no es un archivo normal o supera los %2 MB.</translation>
    </message>
    <message>
        <source>The editor holds at most 30000 items (15000 pairs).  The rows of the list that did not fit were left out.</source>
        <translation>El editor admite como mucho 30000 cartas (15000 parejas).  Las filas de la lista que no cabían se omitieron.</translation>
    </message>
    <message>
        <source>The files of these rows could not be copied to the directory %1, so the rows were left out: %2</source>
        <translation>Los archivos de estas filas no se pudieron copiar al directorio %1, así que las filas se omitieron: %2</translation>
    </message>
    <message>
        <source>These pasted rows were left out:
%1</source>
        <translation>Estas filas pegadas se omitieron:
%1</translation>
    </message>
    <message>
        <source>The list %1 could not be written.</source>
        <translation>No se pudo escribir la lista %1.</translation>
    </message>
    <message>
        <source>Computer %1 (Easy)</source>
        <translation>Ordenador %1 (fácil)</translation>
    </message>
    <message>
        <source>Computer %1 (Medium)</source>
        <translation>Ordenador %1 (medio)</translation>
    </message>
    <message>
        <source>Computer %1 (Hard)</source>
        <translation>Ordenador %1 (difícil)</translation>
    </message>
    <message>
        <source>Your settings could not be saved in %1.  The next game uses them all the same.</source>
        <translation>No se pudieron guardar tus ajustes en %1.  La próxima partida los usa de todos modos.</translation>
    </message>
    <message>
        <source>Your settings in %1 could not be read, so the game leaves that file as it is.  The next game uses your choices all the same.</source>
        <translation>No se pudieron leer tus ajustes en %1, así que el juego deja ese archivo como está.  La próxima partida usa tus elecciones de todos modos.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs written to %1.</source>
        <translation>
            <numerusform>%n pareja escrita en %1.</numerusform>
            <numerusform>%n parejas escritas en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more invalid CATEGORY statements found in QORVEL.INI were skipped.</source>
        <translation>
            <numerusform>Se omitió %n línea CATEGORY no válida más de QORVEL.INI.</numerusform>
            <numerusform>Se omitieron %n líneas CATEGORY no válidas más de QORVEL.INI.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not enough item pairs found for the selected gamesize.  Need %n pairs.</source>
        <translation>
            <numerusform>No hay suficientes parejas para este tamaño de juego.  Hace falta %n pareja.</numerusform>
            <numerusform>No hay suficientes parejas para este tamaño de juego.  Hacen falta %n parejas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Match. %1 has %n pairs.</source>
        <translation>
            <numerusform>Pareja. %1 tiene %n pareja.</numerusform>
            <numerusform>Pareja. %1 tiene %n parejas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n Gamesets.</source>
        <translation>
            <numerusform>Se encontró %n juego de cartas.</numerusform>
            <numerusform>Se encontraron %n juegos de cartas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Found 0 Gamesets.</source>
        <translation>No se encontró ningún juego de cartas.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n Gamesets.  Only the first %1 are listed.</source>
        <translation>
            <numerusform>Se encontró %n juego de cartas.  Solo se muestran los primeros %1.</numerusform>
            <numerusform>Se encontraron %n juegos de cartas.  Solo se muestran los primeros %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Print Cards...</source>
        <translation>Im&amp;primir cartas...</translation>
    </message>
    <message>
        <source>Print Cards</source>
        <translation>Imprimir cartas</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Backs of page %1</source>
        <translation>Reversos de la página %1</translation>
    </message>
    <message>
        <source>Card &amp;size:</source>
        <translation>&amp;Tamaño de las cartas:</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>&amp;Cut lines</source>
        <translation>&amp;Líneas de corte</translation>
    </message>
    <message>
        <source>&amp;Backs for two-sided printing (turn over the long edge)</source>
        <translation>&amp;Reversos para imprimir a doble cara (girar por el borde largo)</translation>
    </message>
    <message>
        <source>%1 cards on %2 pages</source>
        <translation>%1 cartas en %2 páginas</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>I&amp;mprimir...</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>This game has no complete pair to print.  Please fill in both sides of a row.</source>
        <translation>Este juego no tiene ninguna pareja completa que imprimir.  Rellena los dos lados de una fila.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.  Nothing was printed.</source>
        <translation>No se pudo escribir el archivo %1.  No se imprimió nada.</translation>
    </message>
    <message>
        <source>The cards were saved to %1.</source>
        <translation>Las cartas se guardaron en %1.</translation>
    </message>
    <message>
        <source>The printer could not print the cards.</source>
        <translation>La impresora no pudo imprimir las cartas.</translation>
    </message>
    <message>
        <source>The record of games could not be read, so it was put aside as %1 and a new one was started.</source>
        <translation>El registro de partidas no se pudo leer, así que se apartó como %1 y se empezó uno nuevo.</translation>
    </message>
    <message>
        <source>The record of games cannot be kept in %1, as it is not a plain file of the program folder that can be read and written.  Games are played without being recorded.</source>
        <translation>El registro de partidas no se puede llevar en %1, porque no es un archivo normal de la carpeta del programa que se pueda leer y escribir.  Las partidas se juegan sin registrarse.</translation>
    </message>
    <message>
        <source>The disk is full, so games are not recorded until there is room again.</source>
        <translation>El disco está lleno, así que las partidas no se registran hasta que vuelva a haber espacio.</translation>
    </message>
    <message>
        <source>Players known here</source>
        <translation>Jugadores conocidos aquí</translation>
    </message>
    <message>
        <source>The record of games is ready on the server of service %1.</source>
        <translation>El registro de partidas está listo en el servidor del servicio %1.</translation>
    </message>
    <message>
        <source>No school server is named, so the record of games is kept in %1, ready.</source>
        <translation>No se ha indicado ningún servidor escolar, así que el registro de partidas se lleva en %1, listo.</translation>
    </message>
    <message>
        <source>The role of service %1 may not set up the record of games.  Run this as the owner of the database.</source>
        <translation>El rol del servicio %1 no puede preparar el registro de partidas.  Ejecuta esto como propietario de la base de datos.</translation>
    </message>
    <message>
        <source>The record of games could not be set up with service %1.  Run this again with QT_LOGGING_RULES=&quot;twindle.learning=true&quot; to see why.</source>
        <translation>El registro de partidas no se pudo preparar con el servicio %1.  Vuelve a ejecutar esto con QT_LOGGING_RULES=&quot;twindle.learning=true&quot; para ver por qué.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Text1</source>
        <extracomment>The game name box before a game is open, and each item&apos;s type box.</extracomment>
        <translation>Texto1</translation>
    </message>
    <message>
        <source>DIRNAME</source>
        <extracomment>The suggested directory name: at most 8 letters, capitals, no blank.</extracomment>
        <translation>CARPETA</translation>
    </message>
    <message>
        <source>Content 1</source>
        <extracomment>Each item&apos;s content box before a game is open.</extracomment>
        <translation>Contenido 1</translation>
    </message>
    <message>
        <source>New Game #1</source>
        <extracomment>The suggested name of a new game.</extracomment>
        <translation>Juego nuevo 1</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>A player&apos;s games</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Las partidas de un jugador</translation>
    </message>
    <message>
        <source>A gameset&apos;s hardest pairs</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Las parejas más difíciles de un juego de cartas</translation>
    </message>
    <message>
        <source>View</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Player or gameset</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Jugador o juego de cartas</translation>
    </message>
    <message>
        <source>Games played</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>All games</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Todas las partidas</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>The figures as a table</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Las cifras en una tabla</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Gameset</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Juego de cartas</translation>
    </message>
    <message>
        <source>Turns</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Turnos</translation>
    </message>
    <message>
        <source>Pairs found</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Parejas encontradas</translation>
    </message>
    <message>
        <source>Pairs per turn</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Parejas por turno</translation>
    </message>
    <message>
        <source>Pair</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Chances</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Ocasiones</translation>
    </message>
    <message>
        <source>Misses</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>This role may not read the record of games.  Open Progress with the teacher&apos;s role.</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Este rol no puede leer el registro de partidas.  Abre «Progreso» con el rol del profesor.</translation>
    </message>
    <message>
        <source>The record of games cannot be read now.</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>El registro de partidas no se puede leer ahora.</translation>
    </message>
    <message>
        <source>P&amp;rogress...</source>
        <extracomment>The launcher's File menu: the teacher's Progress window.</extracomment>
        <translation>P&amp;rogreso...</translation>
    </message>
</context>
</TS>
