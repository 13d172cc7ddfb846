<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>&amp;Kalibrierung</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
</context>
<context>
    <name>ProductTexts</name>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Dieses Programm hilft Ihnen, die Jumper und Einstellungen dieses Produkts zu konfigurieren. Halten Sie das Produkt bereit, wenn Sie das Programm zum ersten Mal verwenden.</translation>
    </message>
    <message>
        <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
        <translation>{\cf1\fs24\b Gelbe Kreise} erklären, wie Jumper und Schalter eingestellt werden.</translation>
    </message>
    <message>
        <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
        <translation>{\cf2\fs24\b Blaue Kreise} dienen nur zur Information. Sie beschreiben Standard- und Zusatzfunktionen der Produktfamilie.</translation>
    </message>
    <message>
        <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
        <translation>{\cf3\fs24\b Rote Kreise} betreffen die Kalibrierung und Einstellungen, für die das Gerät selbst angesteuert werden muss. Starten Sie dieses Einstellungsprogramm erneut, sobald die Karte eingebaut ist. Wiederholen Sie die {\cf1 Einstellungskreise} (mit denselben Einstellungen), um dieses Programm zu konfigurieren, und führen Sie dann die {\cf3 Kalibrierungskreise} aus.</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation>Zeigen Sie mit der Maus auf die markierten Kreise, um Fenster zur {\cf1 Einrichtung}, zu {\cf2 Funktionen} und zur {\cf3 Kalibrierung} zu sehen. Klicken Sie auf einen Kreis, damit sein Fenster geöffnet bleibt. Sie können beliebig viele dieser Fenster gleichzeitig geöffnet haben.</translation>
    </message>
    <message>
        <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <translation>{\fs32\b Hinweis:} Stellen Sie die Jumper für jede Optionsgruppe ein \emdash  die Optionen werden für jeden Anschluss gleich eingestellt; dieses Programm zeigt die Einrichtung nur einmal, Sie müssen sie aber für jede Optionsgruppe Ihres Geräts vornehmen.</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <translation>Einstellungsprogramm für %1 %2</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;Display %1 Cards Installed&quot; under the File menu.</source>
        <translation>Eine Liste der eingebauten %1-Karten erhalten Sie mit „Installierte %1-Karten anzeigen“ im Menü „Datei“.</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>Technischen Support erhalten Sie auf mehreren Wegen. Am schnellsten ist ein Blick in die betreffenden Abschnitte des Handbuchs. Manche Fragen brauchen jedoch persönliche Hilfe, und %1 steht Ihnen dafür gern zur Verfügung. Sie erreichen uns %2 bei allen Fragen zu Ihrem Produkt.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation>Damit wir Ihnen so gut und schnell wie möglich helfen können, sitzen Sie bitte bei Ihrem Anruf am Computer und halten Sie das %1-Produkthandbuch und die Software-Master-CD bereit.</translation>
    </message>
    <message>
        <source>{\b Keyboard:} Tab and the arrow keys move between the circles on the photograph. Enter or Space opens a circle&apos;s popup with the focus on its list, where the arrow keys choose. Tab goes on to the drawing of the jumper, where Space moves the shunt. Escape closes the popup and returns to its circle. The Settings menu (Alt+S) opens each popup as well.</source>
        <translation>{\b Tastatur:} Mit der Tabulatortaste und den Pfeiltasten wechseln Sie zwischen den Kreisen auf dem Foto. Eingabe oder Leertaste öffnet das Fenster eines Kreises mit dem Fokus auf seiner Liste, in der die Pfeiltasten wählen. Die Tabulatortaste führt weiter zur Zeichnung des Jumpers, wo die Leertaste die Brücke umsetzt. Escape schließt das Fenster und kehrt zu seinem Kreis zurück. Auch das Menü „Einstellungen“ (Alt+E) öffnet jedes Fenster.</translation>
    </message>
</context>
<context>
    <name>SafeFileWriter</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The file is read-only; it has been left as it was.</source>
        <translation>Die Datei ist schreibgeschützt; sie wurde nicht verändert.</translation>
    </message>
    <message>
        <source>That name belongs to a folder or a device, not to a file.</source>
        <translation>Dieser Name gehört zu einem Ordner oder Gerät, nicht zu einer Datei.</translation>
    </message>
    <message>
        <source>The file could not be written: %1. Any file of that name has been left as it was.</source>
        <translation>Die Datei konnte nicht geschrieben werden: %1. Eine vorhandene Datei dieses Namens wurde nicht verändert.</translation>
    </message>
    <message>
        <source>not all of it reached the disk; the disk may be full</source>
        <translation>nicht alles gelangte auf den Datenträger; er ist vielleicht voll</translation>
    </message>
    <message>
        <source>You may not create files in &quot;%1&quot;; choose another folder.</source>
        <translation>Sie dürfen in „%1“ keine Dateien anlegen; wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>TAccessibleJumper</name>
    <message>
        <source>Jumper</source>
        <translation>Jumper</translation>
    </message>
</context>
<context>
    <name>TCalibrationRun</name>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>Fehler: Die Kalibrierung hat begonnen, aber OnGetCalibString ist nicht zugewiesen.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString nicht zugewiesen</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Totalausfall des A/D-Wandlers. Die Karte ist vielleicht nicht eingebaut oder liegt an einer anderen Basisadresse.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>Totalausfall des A/D-Wandlers</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>TCardList</name>
    <message>
        <source>Display %1 Cards Installed</source>
        <translation>Installierte %1-Karten anzeigen</translation>
    </message>
    <message>
        <source>%1 Cards installed</source>
        <translation>Installierte %1-Karten</translation>
    </message>
    <message>
        <source>No Card Found</source>
        <translation>Keine Karte gefunden</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>Anleitung zum Einstellungsprogramm</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>So benutzen Sie dieses Programm</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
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
        <translation>Einstellung: </translation>
    </message>
</context>
<context>
    <name>TJumperSheetOutput</name>
    <message>
        <source>Save Jumper Sheet as PDF</source>
        <translation>Jumper-Blatt als PDF speichern</translation>
    </message>
    <message>
        <source>Print Jumper Sheet</source>
        <translation>Jumper-Blatt drucken</translation>
    </message>
    <message>
        <source>The jumper sheet could not be saved as &quot;%1&quot;.

%2</source>
        <translation>Das Jumper-Blatt konnte nicht als „%1“ gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Die Seite konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Jumper Sheet.pdf</source>
        <translation>Jumper-Blatt.pdf</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed to the file &quot;%1&quot;.

%2</source>
        <translation>Das Jumper-Blatt konnte nicht in die Datei „%1“ gedruckt werden.

%2</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;.

The print service answered: %2</source>
        <translation>Das Jumper-Blatt konnte nicht auf „%1“ gedruckt werden.

Der Druckdienst antwortete: %2</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;: the print service could not be reached.

%2</source>
        <translation>Das Jumper-Blatt konnte nicht auf „%1“ gedruckt werden: Der Druckdienst war nicht erreichbar.

%2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused. The jumper sheet waits in its queue and prints once the printer is resumed.</source>
        <translation>Der Drucker „%1“ ist angehalten. Das Jumper-Blatt wartet in seiner Warteschlange und wird gedruckt, sobald der Drucker fortgesetzt wird.</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed: no printer was chosen.</source>
        <translation>Das Jumper-Blatt konnte nicht gedruckt werden: Es wurde kein Drucker gewählt.</translation>
    </message>
    <message>
        <source>Jumper sheet saved as &quot;%1&quot;.</source>
        <translation>Jumper-Blatt als „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>The jumper sheet was not saved.</source>
        <translation>Das Jumper-Blatt wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Jumper sheet printed to the file &quot;%1&quot;.</source>
        <translation>Jumper-Blatt in die Datei „%1“ gedruckt.</translation>
    </message>
    <message>
        <source>Jumper sheet sent to the printer &quot;%1&quot;.</source>
        <translation>Jumper-Blatt an den Drucker „%1“ gesendet.</translation>
    </message>
    <message>
        <source>Jumper sheet waiting: the printer &quot;%1&quot; is paused.</source>
        <translation>Jumper-Blatt wartet: Der Drucker „%1“ ist angehalten.</translation>
    </message>
    <message>
        <source>The jumper sheet was not printed.</source>
        <translation>Das Jumper-Blatt wurde nicht gedruckt.</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;.

%2</source>
        <translation>Das Jumper-Blatt konnte nicht auf „%1“ gedruckt werden.

%2</translation>
    </message>
    <message>
        <source>No installed font has these letters of the page: %1. They would be printed as boxes. Install a font that has them (for Japanese and Chinese, the package %2) and try again.</source>
        <translation>Keine installierte Schrift hat diese Zeichen der Seite: %1. Sie würden als Kästchen gedruckt. Installieren Sie eine Schrift, die sie hat (für Japanisch und Chinesisch das Paket %2), und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Photograph of the NX-SER-1 card</source>
        <translation>Foto der Karte NX-SER-1</translation>
    </message>
    <message>
        <source>&amp;Output Termination</source>
        <translation>&amp;Ausgangsterminierung</translation>
    </message>
    <message>
        <source>Communication &amp;Protocol</source>
        <translation>Kommunikations&amp;protokoll</translation>
    </message>
    <message>
        <source>&amp;Input Termination</source>
        <translation>&amp;Eingangsterminierung</translation>
    </message>
    <message>
        <source>&amp;Clock Speed</source>
        <translation>&amp;Taktfrequenz</translation>
    </message>
    <message>
        <source>%1 choices</source>
        <translation>Auswahl für %1</translation>
    </message>
    <message>
        <source>%1 jumper</source>
        <translation>Jumper für %1</translation>
    </message>
    <message>
        <source>&amp;Display NX-SER-1 Cards Installed</source>
        <translation>Installierte NX-SER-1-Karten &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;So benutzen Sie dieses Programm</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Technischer Support</translation>
    </message>
    <message>
        <source>&amp;Print Jumper Sheet...</source>
        <translation>Jumper-Blatt &amp;drucken...</translation>
    </message>
    <message>
        <source>&amp;Save Jumper Sheet as PDF...</source>
        <translation>Jumper-Blatt als PDF &amp;speichern...</translation>
    </message>
    <message>
        <source>between 8 am and 5 pm Pacific Time at %1</source>
        <translation>zwischen 8 und 17 Uhr pazifischer Zeit unter %1</translation>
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
        <translation>Kommunikationsprotokoll</translation>
    </message>
    <message>
        <source>This NX-SER board allows you to select whether the card will use the RS-485 or RS-422 protocol. RS-422 is limited to a two node connection.  RS-485 allows multiple nodes, and is a two-wire connection, making it very flexible.</source>
        <translation>Bei dieser NX-SER-Karte wählen Sie, ob sie das Protokoll RS-485 oder RS-422 verwendet. RS-422 ist auf eine Verbindung zwischen zwei Teilnehmern beschränkt.  RS-485 erlaubt mehrere Teilnehmer über eine Zweidrahtverbindung und ist daher sehr flexibel.</translation>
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
        <translation>Taktfrequenz</translation>
    </message>
    <message>
        <source>A crystal oscillator is located on the card. This oscillator permits selection of common baud rates up to 115,200 (1X UART clock). 460,800 (4X UART clock) can be achieved by moving this jumper from the X1 position to the X4 position.</source>
        <translation>Die Karte hat einen Quarzoszillator. Er erlaubt die üblichen Baudraten bis 115.200 (1-facher UART-Takt). 460.800 (4-facher UART-Takt) erreichen Sie, indem Sie diesen Jumper von der Position X1 auf die Position X4 setzen.</translation>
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
        <translation>Eingangsterminierung</translation>
    </message>
    <message>
        <source>Set this jumper to select input port termination.</source>
        <translation>Mit diesem Jumper wählen Sie die Terminierung des Eingangs.</translation>
    </message>
    <message>
        <source>Terminate on</source>
        <translation>Terminierung ein</translation>
    </message>
    <message>
        <source>Terminate off</source>
        <translation>Terminierung aus</translation>
    </message>
    <message>
        <source>Output Termination</source>
        <translation>Ausgangsterminierung</translation>
    </message>
    <message>
        <source>Set this jumper to select output port termination.</source>
        <translation>Mit diesem Jumper wählen Sie die Terminierung des Ausgangs.</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>Installed cards</source>
        <translation>Installierte Karten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>%1 Series</source>
        <translation>%1-Serie</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>Einstellungsprogramm für %1</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <translation>Keine Karte der %1-Serie gefunden</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>Keine %1 gefunden</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Nicht genügend Zeitgeber verfügbar</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Unbekannte Ausnahme</translation>
    </message>
</context>
<context>
    <name>TSheetFileDialog</name>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <source>Support details</source>
        <translation>Support-Informationen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TThreeJumper</name>
    <message>
        <source>shunt on left pair</source>
        <translation>Brücke auf dem linken Paar</translation>
    </message>
    <message>
        <source>shunt on right pair</source>
        <translation>Brücke auf dem rechten Paar</translation>
    </message>
    <message>
        <source>no shunt</source>
        <translation>keine Brücke</translation>
    </message>
</context>
<context>
    <name>TTwoJumper</name>
    <message>
        <source>shunt on</source>
        <translation>Brücke gesteckt</translation>
    </message>
    <message>
        <source>shunt off</source>
        <translation>Brücke gezogen</translation>
    </message>
</context>
</TS>
