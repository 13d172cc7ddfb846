<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>Ca&amp;libración</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
</context>
<context>
    <name>ProductTexts</name>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Este programa le ayuda a configurar los puentes y ajustes de este producto. Tenga el producto a mano la primera vez que use este programa.</translation>
    </message>
    <message>
        <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
        <translation>Los {\cf1\fs24\b círculos amarillos} explican cómo configurar puentes e interruptores.</translation>
    </message>
    <message>
        <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
        <translation>Los {\cf2\fs24\b círculos azules} son solo informativos. Describen las funciones estándar y opcionales de la familia de productos.</translation>
    </message>
    <message>
        <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
        <translation>Los {\cf3\fs24\b círculos rojos} tratan la calibración y los ajustes que requieren controlar el propio dispositivo. Vuelva a ejecutar este programa de configuración cuando la tarjeta esté instalada. Repita los {\cf1 círculos de configuración} (con los mismos ajustes) para configurar este programa y después realice los {\cf3 círculos de calibración}.</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation>Pase el ratón sobre los círculos para ver las ventanas de {\cf1 configuración}, de {\cf2 funciones} y de {\cf3 calibración}. Haga clic en un círculo para que su ventana permanezca en pantalla. Puede tener abiertas a la vez tantas de estas ventanas como desee.</translation>
    </message>
    <message>
        <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <translation>{\fs32\b Nota:} configure los puentes de cada grupo de opciones \emdash  las opciones de cada puerto se configuran de la misma manera; este programa muestra la configuración una sola vez, pero debe realizarla para cada grupo de opciones de su dispositivo.</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <translation>Programa de configuración de %1 %2</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;Display %1 Cards Installed&quot; under the File menu.</source>
        <translation>Para ver la lista de tarjetas %1 instaladas, haga clic en «Mostrar las tarjetas %1 instaladas» en el menú Archivo.</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>Hay varias formas de obtener soporte técnico. La primera y más rápida es consultar las secciones correspondientes del manual. Sin embargo, algunas preguntas requieren ayuda personal, y %1 está a su disposición para ofrecerla. Puede llamarnos %2 para cualquier pregunta sobre su producto.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation>Para ofrecerle el mejor soporte y lo antes posible, le pedimos que esté delante de su ordenador cuando llame y que tenga a mano el manual del producto %1 y el CD Software Master.</translation>
    </message>
    <message>
        <source>{\b Keyboard:} Tab and the arrow keys move between the circles on the photograph. Enter or Space opens a circle&apos;s popup with the focus on its list, where the arrow keys choose. Tab goes on to the drawing of the jumper, where Space moves the shunt. Escape closes the popup and returns to its circle. The Settings menu (Alt+S) opens each popup as well.</source>
        <translation>{\b Teclado:} Tab y las flechas pasan de un círculo a otro en la fotografía. Intro o Espacio abre la ventana de un círculo con el foco en su lista, donde las flechas eligen. Tab pasa al dibujo del puente, donde Espacio mueve el puente. Escape cierra la ventana y vuelve a su círculo. El menú Configuración (Alt+C) también abre cada ventana.</translation>
    </message>
</context>
<context>
    <name>SafeFileWriter</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>The file is read-only; it has been left as it was.</source>
        <translation>El archivo es de solo lectura; se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>That name belongs to a folder or a device, not to a file.</source>
        <translation>Ese nombre corresponde a una carpeta o a un dispositivo, no a un archivo.</translation>
    </message>
    <message>
        <source>The file could not be written: %1. Any file of that name has been left as it was.</source>
        <translation>No se pudo escribir el archivo: %1. Cualquier archivo con ese nombre se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>not all of it reached the disk; the disk may be full</source>
        <translation>no todo llegó al disco; puede que esté lleno</translation>
    </message>
    <message>
        <source>You may not create files in &quot;%1&quot;; choose another folder.</source>
        <translation>No puede crear archivos en «%1»; elija otra carpeta.</translation>
    </message>
</context>
<context>
    <name>TAccessibleJumper</name>
    <message>
        <source>Jumper</source>
        <translation>Puente</translation>
    </message>
</context>
<context>
    <name>TCalibrationRun</name>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>Error: la calibración ha comenzado, pero OnGetCalibString no está asignado.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString no asignado</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Fallo total del convertidor A/D. Puede que la tarjeta no esté instalada o que lo esté en otra dirección base.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>Fallo total del convertidor A/D</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de rango (%1)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Comenzar</translation>
    </message>
</context>
<context>
    <name>TCardList</name>
    <message>
        <source>Display %1 Cards Installed</source>
        <translation>Mostrar las tarjetas %1 instaladas</translation>
    </message>
    <message>
        <source>%1 Cards installed</source>
        <translation>Tarjetas %1 instaladas</translation>
    </message>
    <message>
        <source>No Card Found</source>
        <translation>No se encontró ninguna tarjeta</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>Instrucciones del programa de configuración</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>Cómo usar este programa</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Comenzar</translation>
    </message>
</context>
<context>
    <name>TJumperBase</name>
    <message>
        <source>%1, %2</source>
        <extracomment>The shunt&apos;s place and the choice it stands for, as a screen reader says them.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TJumperSheet</name>
    <message>
        <source>Setting: </source>
        <translation>Ajuste: </translation>
    </message>
</context>
<context>
    <name>TJumperSheetOutput</name>
    <message>
        <source>Save Jumper Sheet as PDF</source>
        <translation>Guardar la hoja de puentes como PDF</translation>
    </message>
    <message>
        <source>Print Jumper Sheet</source>
        <translation>Imprimir la hoja de puentes</translation>
    </message>
    <message>
        <source>The jumper sheet could not be saved as &quot;%1&quot;.

%2</source>
        <translation>No se pudo guardar la hoja de puentes como «%1».

%2</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>No se pudo dibujar la página.</translation>
    </message>
    <message>
        <source>Jumper Sheet.pdf</source>
        <translation>Hoja de puentes.pdf</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed to the file &quot;%1&quot;.

%2</source>
        <translation>No se pudo imprimir la hoja de puentes en el archivo «%1».

%2</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;.

The print service answered: %2</source>
        <translation>No se pudo imprimir la hoja de puentes en «%1».

El servicio de impresión respondió: %2</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;: the print service could not be reached.

%2</source>
        <translation>No se pudo imprimir la hoja de puentes en «%1»: no se pudo contactar con el servicio de impresión.

%2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused. The jumper sheet waits in its queue and prints once the printer is resumed.</source>
        <translation>La impresora «%1» está en pausa. La hoja de puentes espera en su cola y se imprimirá cuando se reanude la impresora.</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed: no printer was chosen.</source>
        <translation>No se pudo imprimir la hoja de puentes: no se eligió ninguna impresora.</translation>
    </message>
    <message>
        <source>Jumper sheet saved as &quot;%1&quot;.</source>
        <translation>Hoja de puentes guardada como «%1».</translation>
    </message>
    <message>
        <source>The jumper sheet was not saved.</source>
        <translation>La hoja de puentes no se guardó.</translation>
    </message>
    <message>
        <source>Jumper sheet printed to the file &quot;%1&quot;.</source>
        <translation>Hoja de puentes impresa en el archivo «%1».</translation>
    </message>
    <message>
        <source>Jumper sheet sent to the printer &quot;%1&quot;.</source>
        <translation>Hoja de puentes enviada a la impresora «%1».</translation>
    </message>
    <message>
        <source>Jumper sheet waiting: the printer &quot;%1&quot; is paused.</source>
        <translation>Hoja de puentes en espera: la impresora «%1» está en pausa.</translation>
    </message>
    <message>
        <source>The jumper sheet was not printed.</source>
        <translation>La hoja de puentes no se imprimió.</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;.

%2</source>
        <translation>No se pudo imprimir la hoja de puentes en «%1».

%2</translation>
    </message>
    <message>
        <source>No installed font has these letters of the page: %1. They would be printed as boxes. Install a font that has them (for Japanese and Chinese, the package %2) and try again.</source>
        <translation>Ninguna fuente instalada tiene estos caracteres de la página: %1. Se imprimirían como recuadros. Instale una fuente que los tenga (para japonés y chino, el paquete %2) y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Photograph of the NX-SER-1 card</source>
        <translation>Fotografía de la tarjeta NX-SER-1</translation>
    </message>
    <message>
        <source>&amp;Output Termination</source>
        <translation>Terminación de &amp;salida</translation>
    </message>
    <message>
        <source>Communication &amp;Protocol</source>
        <translation>&amp;Protocolo de comunicación</translation>
    </message>
    <message>
        <source>&amp;Input Termination</source>
        <translation>Terminación de &amp;entrada</translation>
    </message>
    <message>
        <source>&amp;Clock Speed</source>
        <translation>&amp;Velocidad de reloj</translation>
    </message>
    <message>
        <source>%1 choices</source>
        <translation>Opciones de %1</translation>
    </message>
    <message>
        <source>%1 jumper</source>
        <translation>Puente de %1</translation>
    </message>
    <message>
        <source>&amp;Display NX-SER-1 Cards Installed</source>
        <translation>&amp;Mostrar las tarjetas NX-SER-1 instaladas</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;Cómo usar este programa</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>Soporte &amp;técnico</translation>
    </message>
    <message>
        <source>&amp;Print Jumper Sheet...</source>
        <translation>&amp;Imprimir la hoja de puentes...</translation>
    </message>
    <message>
        <source>&amp;Save Jumper Sheet as PDF...</source>
        <translation>&amp;Guardar la hoja de puentes como PDF...</translation>
    </message>
    <message>
        <source>between 8 am and 5 pm Pacific Time at %1</source>
        <translation>de 8:00 a 17:00 (hora del Pacífico) en el %1</translation>
    </message>
    <message>
        <source>(555) 010-4477</source>
        <comment>the support&apos;s telephone number</comment>
        <translation>+1 (555) 010-4477</translation>
    </message>
</context>
<context>
    <name>TOptionLayout</name>
    <message>
        <source>Communication Protocol</source>
        <translation>Protocolo de comunicación</translation>
    </message>
    <message>
        <source>This NX-SER board allows you to select whether the card will use the RS-485 or RS-422 protocol. RS-422 is limited to a two node connection.  RS-485 allows multiple nodes, and is a two-wire connection, making it very flexible.</source>
        <translation>Esta tarjeta NX-SER le permite elegir si usará el protocolo RS-485 o RS-422. RS-422 se limita a una conexión entre dos nodos.  RS-485 admite varios nodos con una conexión de dos hilos, lo que lo hace muy flexible.</translation>
    </message>
    <message>
        <source>RS-485</source>
        <translation>RS-485</translation>
    </message>
    <message>
        <source>RS-422</source>
        <translation>RS-422</translation>
    </message>
    <message>
        <source>Clock Speed</source>
        <translation>Velocidad de reloj</translation>
    </message>
    <message>
        <source>A crystal oscillator is located on the card. This oscillator permits selection of common baud rates up to 115,200 (1X UART clock). 460,800 (4X UART clock) can be achieved by moving this jumper from the X1 position to the X4 position.</source>
        <translation>La tarjeta lleva un oscilador de cristal que permite elegir las velocidades habituales de hasta 115.200 baudios (reloj UART 1X). Para alcanzar 460.800 (reloj UART 4X), mueva este puente de la posición X1 a la posición X4.</translation>
    </message>
    <message>
        <source>X1</source>
        <translation>X1</translation>
    </message>
    <message>
        <source>X4</source>
        <translation>X4</translation>
    </message>
    <message>
        <source>Input Termination</source>
        <translation>Terminación de entrada</translation>
    </message>
    <message>
        <source>Set this jumper to select input port termination.</source>
        <translation>Este puente activa o desactiva la terminación del puerto de entrada.</translation>
    </message>
    <message>
        <source>Terminate on</source>
        <translation>Terminación activada</translation>
    </message>
    <message>
        <source>Terminate off</source>
        <translation>Terminación desactivada</translation>
    </message>
    <message>
        <source>Output Termination</source>
        <translation>Terminación de salida</translation>
    </message>
    <message>
        <source>Set this jumper to select output port termination.</source>
        <translation>Este puente activa o desactiva la terminación del puerto de salida.</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>Installed cards</source>
        <translation>Tarjetas instaladas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>%1 Series</source>
        <translation>serie %1</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>Programa de configuración de %1</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <translation>No se encontró ninguna tarjeta de la serie %1</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>No se encontró ninguna tarjeta %1</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>No hay suficientes temporizadores disponibles</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Excepción desconocida</translation>
    </message>
</context>
<context>
    <name>TSheetFileDialog</name>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>Soporte técnico</translation>
    </message>
    <message>
        <source>Support details</source>
        <translation>Datos de soporte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TThreeJumper</name>
    <message>
        <source>shunt on left pair</source>
        <translation>puente en el par izquierdo</translation>
    </message>
    <message>
        <source>shunt on right pair</source>
        <translation>puente en el par derecho</translation>
    </message>
    <message>
        <source>no shunt</source>
        <translation>sin puente</translation>
    </message>
</context>
<context>
    <name>TTwoJumper</name>
    <message>
        <source>shunt on</source>
        <translation>puente colocado</translation>
    </message>
    <message>
        <source>shunt off</source>
        <translation>puente quitado</translation>
    </message>
</context>
</TS>
