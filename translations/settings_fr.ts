<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>É&amp;talonnage</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
</context>
<context>
    <name>ProductTexts</name>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Ce programme vous aide à configurer les cavaliers et les paramètres de ce produit. Ayez le produit sous la main lors de la première utilisation de ce programme.</translation>
    </message>
    <message>
        <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
        <translation>Les {\cf1\fs24\b cercles jaunes} expliquent comment configurer les cavaliers et les commutateurs.</translation>
    </message>
    <message>
        <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
        <translation>Les {\cf2\fs24\b cercles bleus} sont purement informatifs. Ils décrivent les fonctions standard et optionnelles de la gamme de produits.</translation>
    </message>
    <message>
        <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
        <translation>Les {\cf3\fs24\b cercles rouges} concernent l&apos;étalonnage et les réglages qui nécessitent de piloter le matériel lui-même. Relancez ce programme de paramétrage une fois la carte installée. Refaites les {\cf1 cercles de configuration} (avec les mêmes réglages) pour configurer ce programme, puis effectuez les {\cf3 cercles d&apos;étalonnage}.</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation>Survolez les cercles avec la souris pour afficher les fenêtres de {\cf1 configuration}, de {\cf2 fonctions} et d&apos;{\cf3 étalonnage}. Cliquez sur un cercle pour que sa fenêtre reste affichée. Vous pouvez afficher autant de ces fenêtres que vous le souhaitez en même temps.</translation>
    </message>
    <message>
        <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <translation>{\fs32\b Remarque :} réglez les cavaliers de chaque groupe d&apos;options \emdash  les options de chaque port se configurent de la même façon ; ce programme ne montre la configuration qu&apos;une fois, mais vous devez l&apos;effectuer pour chaque groupe d&apos;options de votre appareil.</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <translation>Programme de paramétrage %1 %2</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;Display %1 Cards Installed&quot; under the File menu.</source>
        <translation>Pour voir la liste des cartes %1 installées, cliquez sur « Afficher les cartes %1 installées » dans le menu Fichier.</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>Il existe plusieurs façons d&apos;obtenir une assistance technique. La première et la plus rapide consiste à parcourir les sections utiles du manuel. Certaines questions demandent toutefois une aide personnelle, et %1 est prêt à vous l&apos;apporter. Vous pouvez nous appeler %2 pour toute question sur votre produit.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation>Pour vous aider au mieux et au plus vite, nous vous demandons d&apos;être devant votre ordinateur lors de votre appel et d&apos;avoir sous la main le manuel du produit %1 et le CD Software Master.</translation>
    </message>
    <message>
        <source>{\b Keyboard:} Tab and the arrow keys move between the circles on the photograph. Enter or Space opens a circle&apos;s popup with the focus on its list, where the arrow keys choose. Tab goes on to the drawing of the jumper, where Space moves the shunt. Escape closes the popup and returns to its circle. The Settings menu (Alt+S) opens each popup as well.</source>
        <translation>{\b Clavier :} Tab et les flèches passent d&apos;un cercle à l&apos;autre sur la photo. Entrée ou Espace ouvre la fenêtre d&apos;un cercle, le focus sur sa liste, où les flèches choisissent. Tab passe ensuite au dessin du cavalier, où Espace déplace le cavalier. Échap ferme la fenêtre et revient à son cercle. Le menu Paramètres (Alt+P) ouvre aussi chaque fenêtre.</translation>
    </message>
</context>
<context>
    <name>SafeFileWriter</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file is read-only; it has been left as it was.</source>
        <translation>Le fichier est en lecture seule ; il n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>That name belongs to a folder or a device, not to a file.</source>
        <translation>Ce nom désigne un dossier ou un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>The file could not be written: %1. Any file of that name has been left as it was.</source>
        <translation>Le fichier n&apos;a pas pu être écrit : %1. Tout fichier de ce nom a été laissé tel quel.</translation>
    </message>
    <message>
        <source>not all of it reached the disk; the disk may be full</source>
        <translation>tout n&apos;a pas atteint le disque ; il est peut-être plein</translation>
    </message>
    <message>
        <source>You may not create files in &quot;%1&quot;; choose another folder.</source>
        <translation>Vous ne pouvez pas créer de fichiers dans « %1 » ; choisissez un autre dossier.</translation>
    </message>
</context>
<context>
    <name>TAccessibleJumper</name>
    <message>
        <source>Jumper</source>
        <translation>Cavalier</translation>
    </message>
</context>
<context>
    <name>TCalibrationRun</name>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>Erreur : l&apos;étalonnage a commencé, mais OnGetCalibString n&apos;est pas attribué.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString non attribué</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Panne totale du convertisseur A/N. La carte n&apos;est peut-être pas installée, ou elle l&apos;est à une autre adresse de base.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>Panne totale du convertisseur A/N</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>TCardList</name>
    <message>
        <source>Display %1 Cards Installed</source>
        <translation>Afficher les cartes %1 installées</translation>
    </message>
    <message>
        <source>%1 Cards installed</source>
        <translation>Cartes %1 installées</translation>
    </message>
    <message>
        <source>No Card Found</source>
        <translation>Aucune carte trouvée</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>Instructions du programme de paramétrage</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>Comment utiliser ce programme</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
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
        <translation>Réglage : </translation>
    </message>
</context>
<context>
    <name>TJumperSheetOutput</name>
    <message>
        <source>Save Jumper Sheet as PDF</source>
        <translation>Enregistrer la fiche des cavaliers en PDF</translation>
    </message>
    <message>
        <source>Print Jumper Sheet</source>
        <translation>Imprimer la fiche des cavaliers</translation>
    </message>
    <message>
        <source>The jumper sheet could not be saved as &quot;%1&quot;.

%2</source>
        <translation>La fiche des cavaliers n&apos;a pas pu être enregistrée sous « %1 ».

%2</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>La page n&apos;a pas pu être dessinée.</translation>
    </message>
    <message>
        <source>Jumper Sheet.pdf</source>
        <translation>Fiche des cavaliers.pdf</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed to the file &quot;%1&quot;.

%2</source>
        <translation>La fiche des cavaliers n&apos;a pas pu être imprimée dans le fichier « %1 ».

%2</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;.

The print service answered: %2</source>
        <translation>La fiche des cavaliers n&apos;a pas pu être imprimée sur « %1 ».

Le service d&apos;impression a répondu : %2</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;: the print service could not be reached.

%2</source>
        <translation>La fiche des cavaliers n&apos;a pas pu être imprimée sur « %1 » : le service d&apos;impression est injoignable.

%2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused. The jumper sheet waits in its queue and prints once the printer is resumed.</source>
        <translation>L&apos;imprimante « %1 » est en pause. La fiche des cavaliers attend dans sa file et s&apos;imprimera dès la reprise de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed: no printer was chosen.</source>
        <translation>La fiche des cavaliers n&apos;a pas pu être imprimée : aucune imprimante n&apos;a été choisie.</translation>
    </message>
    <message>
        <source>Jumper sheet saved as &quot;%1&quot;.</source>
        <translation>Fiche des cavaliers enregistrée sous « %1 ».</translation>
    </message>
    <message>
        <source>The jumper sheet was not saved.</source>
        <translation>La fiche des cavaliers n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>Jumper sheet printed to the file &quot;%1&quot;.</source>
        <translation>Fiche des cavaliers imprimée dans le fichier « %1 ».</translation>
    </message>
    <message>
        <source>Jumper sheet sent to the printer &quot;%1&quot;.</source>
        <translation>Fiche des cavaliers envoyée à l&apos;imprimante « %1 ».</translation>
    </message>
    <message>
        <source>Jumper sheet waiting: the printer &quot;%1&quot; is paused.</source>
        <translation>Fiche des cavaliers en attente : l&apos;imprimante « %1 » est en pause.</translation>
    </message>
    <message>
        <source>The jumper sheet was not printed.</source>
        <translation>La fiche des cavaliers n&apos;a pas été imprimée.</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;.

%2</source>
        <translation>La fiche des cavaliers n&apos;a pas pu être imprimée sur « %1 ».

%2</translation>
    </message>
    <message>
        <source>No installed font has these letters of the page: %1. They would be printed as boxes. Install a font that has them (for Japanese and Chinese, the package %2) and try again.</source>
        <translation>Aucune police installée ne contient ces caractères de la page : %1. Ils seraient imprimés sous forme de carrés. Installez une police qui les contient (pour le japonais et le chinois, le paquet %2), puis réessayez.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Photograph of the NX-SER-1 card</source>
        <translation>Photo de la carte NX-SER-1</translation>
    </message>
    <message>
        <source>&amp;Output Termination</source>
        <translation>Terminaison de &amp;sortie</translation>
    </message>
    <message>
        <source>Communication &amp;Protocol</source>
        <translation>&amp;Protocole de communication</translation>
    </message>
    <message>
        <source>&amp;Input Termination</source>
        <translation>Terminaison d&apos;&amp;entrée</translation>
    </message>
    <message>
        <source>&amp;Clock Speed</source>
        <translation>&amp;Fréquence d&apos;horloge</translation>
    </message>
    <message>
        <source>%1 choices</source>
        <translation>Choix pour %1</translation>
    </message>
    <message>
        <source>%1 jumper</source>
        <translation>Cavalier %1</translation>
    </message>
    <message>
        <source>&amp;Display NX-SER-1 Cards Installed</source>
        <translation>&amp;Afficher les cartes NX-SER-1 installées</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;Comment utiliser ce programme</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>Assistance &amp;technique</translation>
    </message>
    <message>
        <source>&amp;Print Jumper Sheet...</source>
        <translation>&amp;Imprimer la fiche des cavaliers...</translation>
    </message>
    <message>
        <source>&amp;Save Jumper Sheet as PDF...</source>
        <translation>Enregistrer la fiche des cavaliers en &amp;PDF...</translation>
    </message>
    <message>
        <source>between 8 am and 5 pm Pacific Time at %1</source>
        <translation>entre 8 h et 17 h (heure du Pacifique) au %1</translation>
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
        <translation>Protocole de communication</translation>
    </message>
    <message>
        <source>This NX-SER board allows you to select whether the card will use the RS-485 or RS-422 protocol. RS-422 is limited to a two node connection.  RS-485 allows multiple nodes, and is a two-wire connection, making it very flexible.</source>
        <translation>Cette carte NX-SER vous permet de choisir si elle utilise le protocole RS-485 ou RS-422. RS-422 se limite à une liaison entre deux nœuds.  RS-485 accepte plusieurs nœuds sur une liaison à deux fils, ce qui le rend très souple.</translation>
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
        <translation>Fréquence d&apos;horloge</translation>
    </message>
    <message>
        <source>A crystal oscillator is located on the card. This oscillator permits selection of common baud rates up to 115,200 (1X UART clock). 460,800 (4X UART clock) can be achieved by moving this jumper from the X1 position to the X4 position.</source>
        <translation>La carte comporte un oscillateur à quartz. Il permet les débits courants jusqu&apos;à 115 200 bauds (horloge UART 1X). Pour atteindre 460 800 bauds (horloge UART 4X), déplacez ce cavalier de la position X1 à la position X4.</translation>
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
        <translation>Terminaison d&apos;entrée</translation>
    </message>
    <message>
        <source>Set this jumper to select input port termination.</source>
        <translation>Ce cavalier active ou non la terminaison du port d&apos;entrée.</translation>
    </message>
    <message>
        <source>Terminate on</source>
        <translation>Terminaison activée</translation>
    </message>
    <message>
        <source>Terminate off</source>
        <translation>Terminaison désactivée</translation>
    </message>
    <message>
        <source>Output Termination</source>
        <translation>Terminaison de sortie</translation>
    </message>
    <message>
        <source>Set this jumper to select output port termination.</source>
        <translation>Ce cavalier active ou non la terminaison du port de sortie.</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>Installed cards</source>
        <translation>Cartes installées</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>%1 Series</source>
        <translation>série %1</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>Programme de paramétrage %1</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <translation>Aucune carte de la série %1 trouvée</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>Aucune carte %1 trouvée</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Pas assez de minuteries disponibles</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Exception inconnue</translation>
    </message>
</context>
<context>
    <name>TSheetFileDialog</name>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <source>Support details</source>
        <translation>Coordonnées de l&apos;assistance</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TThreeJumper</name>
    <message>
        <source>shunt on left pair</source>
        <translation>cavalier sur la paire de gauche</translation>
    </message>
    <message>
        <source>shunt on right pair</source>
        <translation>cavalier sur la paire de droite</translation>
    </message>
    <message>
        <source>no shunt</source>
        <translation>pas de cavalier</translation>
    </message>
</context>
<context>
    <name>TTwoJumper</name>
    <message>
        <source>shunt on</source>
        <translation>cavalier en place</translation>
    </message>
    <message>
        <source>shunt off</source>
        <translation>cavalier retiré</translation>
    </message>
</context>
</TS>
