<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_XA" sourcelanguage="en">
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>[&amp;Fîĺé ·]</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>[&amp;Héĺþ ·]</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>[&amp;Oþţîöñš ·]</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>[&amp;Càĺîƀŕàţîöñ ··]</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>[&amp;Séţţîñĝš ·]</translation>
    </message>
</context>
<context>
    <name>ProductTexts</name>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>[Ţĥîš þŕöĝŕàɱ ŵîĺĺ ĥéĺþ ýöü çöñƒîĝüŕé ţĥé öþţîöñ ĵüɱþéŕš àñđ šéţţîñĝš àššöçîàţéđ ŵîţĥ ţĥîš þŕöđüçţ. Ýöü šĥöüĺđ ĥàṽé ţĥé þŕöđüçţ îñ-ĥàñđ ŵĥéñ ƒîŕšţ üšîñĝ ţĥîš þŕöĝŕàɱ. ·······························································]</translation>
    </message>
    <message>
        <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
        <translation>[{\cf1\fs24\b Ýéĺĺöŵ çîŕçĺéš} þŕöṽîđé îñƒöŕɱàţîöñ öñ çöñƒîĝüŕîñĝ ĵüɱþéŕš àñđ šŵîţçĥéš. ··························]</translation>
    </message>
    <message>
        <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
        <translation>[{\cf2\fs24\b Ɓĺüé çîŕçĺéš} àŕé îñƒöŕɱàţîöñàĺ öñĺý. Ţĥéý þŕöṽîđé îñƒöŕɱàţîöñ öñ šţàñđàŕđ àñđ öþţîöñàĺ ƒéàţüŕéš öƒ ţĥé þŕöđüçţ ƒàɱîĺý. ·············································]</translation>
    </message>
    <message>
        <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
        <translation>[{\cf3\fs24\b Ŕéđ çîŕçĺéš} ĥàñđĺé çàĺîƀŕàţîöñ àñđ ţýþéš öƒ çöñƒîĝüŕàţîöñ ţĥàţ ŕéǫüîŕé àçţüàĺĺý çöñţŕöĺĺîñĝ ţĥé ĥàŕđŵàŕé đéṽîçé. Ŕüñ ţĥîš šéţţîñĝš þŕöĝŕàɱ àĝàîñ öñçé ţĥé çàŕđ îš îñšţàĺĺéđ. Ŕéþéàţ ţĥé {\cf1 šéţüþ çîŕçĺéš} (üšîñĝ ţĥé šàɱé šéţţîñĝš) ţö çöñƒîĝüŕé ţĥîš þŕöĝŕàɱ, ţĥéñ þéŕƒöŕɱ ţĥé {\cf3 çàĺîƀŕàţîöñ çîŕçĺéš}. ·················································································································]</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation>[Ṁöüšé öṽéŕ ţĥé ĥîĝĥĺîĝĥţ çîŕçĺéš ţö šéé çöñƒîĝüŕàţîöñ öŕ îñƒöŕɱàţîöñ þöþüþš ƒöŕ {\cf1 šéţüþ}, {\cf2 ƒéàţüŕéš}, àñđ {\cf3 çàĺîƀŕàţîöñ}. Çĺîçķ à ĥîĝĥĺîĝĥţ çîŕçĺé ţö ɱàķé îţš þöþüþ ŕéɱàîñ öñ-šçŕééñ. Ýöü çàñ ĥàṽé àĺĺ öŕ àš ɱàñý öƒ ţĥéšé þöþüþš öñšçŕééñ àţ ţĥé šàɱé ţîɱé àš ýöü đéšîŕé. ·····································································································]</translation>
    </message>
    <message>
        <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <translation>[{\fs32\b Ñöţé:} Ṁàķé šüŕé ţö šéţ ţĥé ĵüɱþéŕš ƒöŕ éàçĥ öþţîöñ ĝŕöüþ \emdash  ţĥé çöñƒîĝüŕàţîöñ öþţîöñš ƒöŕ éàçĥ þöŕţ àŕé ĥàñđĺéđ îđéñţîçàĺĺý; ţĥîš þŕöĝŕàɱ öñĺý šĥöŵš ţĥé šéţüþ öñçé, ƀüţ ýöü ñééđ ţö þéŕƒöŕɱ ţĥîš šéţüþ ƒöŕ éàçĥ ĝŕöüþ öƒ öþţîöñš öñ ýöüŕ đéṽîçé. ·····························································································]</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <translation>[%1 %2 Šéţţîñĝš Þŕöĝŕàɱ ·····]</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;Display %1 Cards Installed&quot; under the File menu.</source>
        <translation>[Ţö šéé à ĺîšţ öƒ %1 çàŕđš îñšţàĺĺéđ, çĺîçķ &quot;Đîšþĺàý %1 Çàŕđš Îñšţàĺĺéđ&quot; üñđéŕ ţĥé Ƒîĺé ɱéñü. ·································]</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>[Ţĥéŕé àŕé šéṽéŕàĺ ŵàýš ţö ĝéţ ţéçĥñîçàĺ šüþþöŕţ. Ƒîŕšţ àñđ ƒàšţéšţ îš ţö šķîɱ ţĥé ŕéĺéṽàñţ šéçţîöñš öƒ ţĥé ɱàñüàĺ. Ĥöŵéṽéŕ, šöɱé ǫüéšţîöñš ŕéǫüîŕé þéŕšöñàĺ àššîšţàñçé, àñđ %1 šţàñđš ŕéàđý ţö þŕöṽîđé ţĥàţ ĥéĺþ. Ýöü çàñ çàĺĺ üš %2 ƒöŕ àñý öƒ ýöüŕ þŕöđüçţ ǫüéšţîöñš. ·····································································································]</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation>[Îñ öŕđéŕ ţö þŕöṽîđé ţĥé ƀéšţ àñđ ƒàšţéšţ šüþþöŕţ þöššîƀĺé, ŵé àšķ ţĥàţ ýöü ƀé àţ ýöüŕ çöɱþüţéŕ ŵĥéñ ýöü çàĺĺ, àñđ ĥàṽé ţĥé %1 þŕöđüçţ ɱàñüàĺ àñđ Šöƒţŵàŕé Ṁàšţéŕ ÇĐ àţ ĥàñđ. ·································································]</translation>
    </message>
    <message>
        <source>{\b Keyboard:} Tab and the arrow keys move between the circles on the photograph. Enter or Space opens a circle&apos;s popup with the focus on its list, where the arrow keys choose. Tab goes on to the drawing of the jumper, where Space moves the shunt. Escape closes the popup and returns to its circle. The Settings menu (Alt+S) opens each popup as well.</source>
        <translation>[{\b Ķéýƀöàŕđ:} Ţàƀ àñđ ţĥé àŕŕöŵ ķéýš ɱöṽé ƀéţŵééñ ţĥé çîŕçĺéš öñ ţĥé þĥöţöĝŕàþĥ. Éñţéŕ öŕ Šþàçé öþéñš à çîŕçĺé&apos;š þöþüþ ŵîţĥ ţĥé ƒöçüš öñ îţš ĺîšţ, ŵĥéŕé ţĥé àŕŕöŵ ķéýš çĥööšé. Ţàƀ ĝöéš öñ ţö ţĥé đŕàŵîñĝ öƒ ţĥé ĵüɱþéŕ, ŵĥéŕé Šþàçé ɱöṽéš ţĥé šĥüñţ. Éšçàþé çĺöšéš ţĥé þöþüþ àñđ ŕéţüŕñš ţö îţš çîŕçĺé. Ţĥé Šéţţîñĝš ɱéñü (Àĺţ+Š) öþéñš éàçĥ þöþüþ àš ŵéĺĺ. ·······································································································································]</translation>
    </message>
</context>
<context>
    <name>SafeFileWriter</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>[Ţĥé ƒöĺđéŕ &quot;%1&quot; đöéš ñöţ éẋîšţ. ·········]</translation>
    </message>
    <message>
        <source>The file is read-only; it has been left as it was.</source>
        <translation>[Ţĥé ƒîĺé îš ŕéàđ-öñĺý; îţ ĥàš ƀééñ ĺéƒţ àš îţ ŵàš. ·················]</translation>
    </message>
    <message>
        <source>That name belongs to a folder or a device, not to a file.</source>
        <translation>[Ţĥàţ ñàɱé ƀéĺöñĝš ţö à ƒöĺđéŕ öŕ à đéṽîçé, ñöţ ţö à ƒîĺé. ····················]</translation>
    </message>
    <message>
        <source>The file could not be written: %1. Any file of that name has been left as it was.</source>
        <translation>[Ţĥé ƒîĺé çöüĺđ ñöţ ƀé ŵŕîţţéñ: %1. Àñý ƒîĺé öƒ ţĥàţ ñàɱé ĥàš ƀééñ ĺéƒţ àš îţ ŵàš. ·····························]</translation>
    </message>
    <message>
        <source>not all of it reached the disk; the disk may be full</source>
        <translation>[ñöţ àĺĺ öƒ îţ ŕéàçĥéđ ţĥé đîšķ; ţĥé đîšķ ɱàý ƀé ƒüĺĺ ··················]</translation>
    </message>
    <message>
        <source>You may not create files in &quot;%1&quot;; choose another folder.</source>
        <translation>[Ýöü ɱàý ñöţ çŕéàţé ƒîĺéš îñ &quot;%1&quot;; çĥööšé àñöţĥéŕ ƒöĺđéŕ. ···················]</translation>
    </message>
</context>
<context>
    <name>TAccessibleJumper</name>
    <message>
        <source>Jumper</source>
        <translation>[Ĵüɱþéŕ ·]</translation>
    </message>
</context>
<context>
    <name>TCalibrationRun</name>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>[Éŕŕöŕ: çàĺîƀŕàţîöñ ƀéĝüñ, ƀüţ ÖñĜéţÇàĺîƀŠţŕîñĝ îšñ&apos;ţ àššîĝñéđ. ······················]</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>[ÖñĜéţÇàĺîƀŠţŕîñĝ Ñöţ Àššîĝñéđ ·········]</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>[Ţöţàĺ À/Đ ƒàîĺüŕé. Ţĥé çàŕđ ɱàý ñöţ ƀé îñšţàĺĺéđ, öŕ îţ ɱàý ƀé îñšţàĺĺéđ àţ à đîƒƒéŕéñţ ƀàšé àđđŕéšš. ······································]</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>[Ţöţàĺ À/Đ ƒàîĺüŕé ····]</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>[Çĥàññéĺ %1 ·]</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>[Ĺîšţ îñđéẋ öüţ öƒ ƀöüñđš (%1) ········]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>[Šţàŕţ ·]</translation>
    </message>
</context>
<context>
    <name>TCardList</name>
    <message>
        <source>Display %1 Cards Installed</source>
        <translation>[Đîšþĺàý %1 Çàŕđš Îñšţàĺĺéđ ·······]</translation>
    </message>
    <message>
        <source>%1 Cards installed</source>
        <translation>[%1 Çàŕđš îñšţàĺĺéđ ····]</translation>
    </message>
    <message>
        <source>No Card Found</source>
        <translation>[Ñö Çàŕđ Ƒöüñđ ···]</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>[Îñšţŕüçţîöñš ƒöŕ Šéţţîñĝš üţîĺîţý ···········]</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>[Ĥöŵ ţö üšé ţĥîš þŕöĝŕàɱ ·······]</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>[Îñšţŕüçţîöñš ··]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>[Šţàŕţ ·]</translation>
    </message>
</context>
<context>
    <name>TJumperBase</name>
    <message>
        <source>%1, %2</source>
        <extracomment>The shunt&apos;s place and the choice it stands for, as a screen reader says them.</extracomment>
        <translation>[%1, %2 ·]</translation>
    </message>
</context>
<context>
    <name>TJumperSheet</name>
    <message>
        <source>Setting: </source>
        <translation>[Šéţţîñĝ:  ·]</translation>
    </message>
</context>
<context>
    <name>TJumperSheetOutput</name>
    <message>
        <source>Save Jumper Sheet as PDF</source>
        <translation>[Šàṽé Ĵüɱþéŕ Šĥééţ àš ÞĐƑ ·······]</translation>
    </message>
    <message>
        <source>Print Jumper Sheet</source>
        <translation>[Þŕîñţ Ĵüɱþéŕ Šĥééţ ·····]</translation>
    </message>
    <message>
        <source>The jumper sheet could not be saved as &quot;%1&quot;.

%2</source>
        <translation>[Ţĥé ĵüɱþéŕ šĥééţ çöüĺđ ñöţ ƀé šàṽéđ àš &quot;%1&quot;.

%2 ··············]</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>[Ţĥé þàĝé çöüĺđ ñöţ ƀé đŕàŵñ. ·········]</translation>
    </message>
    <message>
        <source>Jumper Sheet.pdf</source>
        <translation>[Ĵüɱþéŕ Šĥééţ.þđƒ ····]</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed to the file &quot;%1&quot;.

%2</source>
        <translation>[Ţĥé ĵüɱþéŕ šĥééţ çöüĺđ ñöţ ƀé þŕîñţéđ ţö ţĥé ƒîĺé &quot;%1&quot;.

%2 ···················]</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;.

The print service answered: %2</source>
        <translation>[Ţĥé ĵüɱþéŕ šĥééţ çöüĺđ ñöţ ƀé þŕîñţéđ öñ &quot;%1&quot;.

Ţĥé þŕîñţ šéŕṽîçé àñšŵéŕéđ: %2 ··························]</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;: the print service could not be reached.

%2</source>
        <translation>[Ţĥé ĵüɱþéŕ šĥééţ çöüĺđ ñöţ ƀé þŕîñţéđ öñ &quot;%1&quot;: ţĥé þŕîñţ šéŕṽîçé çöüĺđ ñöţ ƀé ŕéàçĥéđ.

%2 ·······························]</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused. The jumper sheet waits in its queue and prints once the printer is resumed.</source>
        <translation>[Ţĥé þŕîñţéŕ &quot;%1&quot; îš þàüšéđ. Ţĥé ĵüɱþéŕ šĥééţ ŵàîţš îñ îţš ǫüéüé àñđ þŕîñţš öñçé ţĥé þŕîñţéŕ îš ŕéšüɱéđ. ······································]</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed: no printer was chosen.</source>
        <translation>[Ţĥé ĵüɱþéŕ šĥééţ çöüĺđ ñöţ ƀé þŕîñţéđ: ñö þŕîñţéŕ ŵàš çĥöšéñ. ······················]</translation>
    </message>
    <message>
        <source>Jumper sheet saved as &quot;%1&quot;.</source>
        <translation>[Ĵüɱþéŕ šĥééţ šàṽéđ àš &quot;%1&quot;. ·······]</translation>
    </message>
    <message>
        <source>The jumper sheet was not saved.</source>
        <translation>[Ţĥé ĵüɱþéŕ šĥééţ ŵàš ñöţ šàṽéđ. ··········]</translation>
    </message>
    <message>
        <source>Jumper sheet printed to the file &quot;%1&quot;.</source>
        <translation>[Ĵüɱþéŕ šĥééţ þŕîñţéđ ţö ţĥé ƒîĺé &quot;%1&quot;. ············]</translation>
    </message>
    <message>
        <source>Jumper sheet sent to the printer &quot;%1&quot;.</source>
        <translation>[Ĵüɱþéŕ šĥééţ šéñţ ţö ţĥé þŕîñţéŕ &quot;%1&quot;. ············]</translation>
    </message>
    <message>
        <source>Jumper sheet waiting: the printer &quot;%1&quot; is paused.</source>
        <translation>[Ĵüɱþéŕ šĥééţ ŵàîţîñĝ: ţĥé þŕîñţéŕ &quot;%1&quot; îš þàüšéđ. ················]</translation>
    </message>
    <message>
        <source>The jumper sheet was not printed.</source>
        <translation>[Ţĥé ĵüɱþéŕ šĥééţ ŵàš ñöţ þŕîñţéđ. ···········]</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;.

%2</source>
        <translation>[Ţĥé ĵüɱþéŕ šĥééţ çöüĺđ ñöţ ƀé þŕîñţéđ öñ &quot;%1&quot;.

%2 ···············]</translation>
    </message>
    <message>
        <source>No installed font has these letters of the page: %1. They would be printed as boxes. Install a font that has them (for Japanese and Chinese, the package %2) and try again.</source>
        <translation>[Ñö îñšţàĺĺéđ ƒöñţ ĥàš ţĥéšé ĺéţţéŕš öƒ ţĥé þàĝé: %1. Ţĥéý ŵöüĺđ ƀé þŕîñţéđ àš ƀöẋéš. Îñšţàĺĺ à ƒöñţ ţĥàţ ĥàš ţĥéɱ (ƒöŕ Ĵàþàñéšé àñđ Çĥîñéšé, ţĥé þàçķàĝé %2) àñđ ţŕý àĝàîñ. ································································]</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Setup</source>
        <translation>[Šéţüþ ·]</translation>
    </message>
    <message>
        <source>Photograph of the NX-SER-1 card</source>
        <translation>[Þĥöţöĝŕàþĥ öƒ ţĥé ÑẊ-ŠÉŔ-1 çàŕđ ··········]</translation>
    </message>
    <message>
        <source>&amp;Output Termination</source>
        <translation>[&amp;Oüţþüţ Ţéŕɱîñàţîöñ ·····]</translation>
    </message>
    <message>
        <source>Communication &amp;Protocol</source>
        <translation>[Çöɱɱüñîçàţîöñ &amp;Pŕöţöçöĺ ······]</translation>
    </message>
    <message>
        <source>&amp;Input Termination</source>
        <translation>[&amp;Iñþüţ Ţéŕɱîñàţîöñ ····]</translation>
    </message>
    <message>
        <source>&amp;Clock Speed</source>
        <translation>[&amp;Cĺöçķ Šþééđ ··]</translation>
    </message>
    <message>
        <source>%1 choices</source>
        <translation>[%1 çĥöîçéš ·]</translation>
    </message>
    <message>
        <source>%1 jumper</source>
        <translation>[%1 ĵüɱþéŕ ·]</translation>
    </message>
    <message>
        <source>&amp;Display NX-SER-1 Cards Installed</source>
        <translation>[&amp;Dîšþĺàý ÑẊ-ŠÉŔ-1 Çàŕđš Îñšţàĺĺéđ ··········]</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>[&amp;Eẋîţ ·]</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>[Ĥ&amp;oŵ ţö üšé ţĥîš þŕöĝŕàɱ ·······]</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>[&amp;Téçĥñîçàĺ Šüþþöŕţ ····]</translation>
    </message>
    <message>
        <source>&amp;Print Jumper Sheet...</source>
        <translation>[&amp;Pŕîñţ Ĵüɱþéŕ Šĥééţ... ······]</translation>
    </message>
    <message>
        <source>&amp;Save Jumper Sheet as PDF...</source>
        <translation>[&amp;Sàṽé Ĵüɱþéŕ Šĥééţ àš ÞĐƑ... ········]</translation>
    </message>
    <message>
        <source>between 8 am and 5 pm Pacific Time at %1</source>
        <translation>[ƀéţŵééñ 8 àɱ àñđ 5 þɱ Þàçîƒîç Ţîɱé àţ %1 ·············]</translation>
    </message>
    <message>
        <source>(555) 010-4477</source>
        <comment>the support&apos;s telephone number</comment>
        <translation>[(555) 010-4477 ···]</translation>
    </message>
</context>
<context>
    <name>TOptionLayout</name>
    <message>
        <source>Communication Protocol</source>
        <translation>[Çöɱɱüñîçàţîöñ Þŕöţöçöĺ ······]</translation>
    </message>
    <message>
        <source>This NX-SER board allows you to select whether the card will use the RS-485 or RS-422 protocol. RS-422 is limited to a two node connection.  RS-485 allows multiple nodes, and is a two-wire connection, making it very flexible.</source>
        <translation>[Ţĥîš ÑẊ-ŠÉŔ ƀöàŕđ àĺĺöŵš ýöü ţö šéĺéçţ ŵĥéţĥéŕ ţĥé çàŕđ ŵîĺĺ üšé ţĥé ŔŠ-485 öŕ ŔŠ-422 þŕöţöçöĺ. ŔŠ-422 îš ĺîɱîţéđ ţö à ţŵö ñöđé çöññéçţîöñ.  ŔŠ-485 àĺĺöŵš ɱüĺţîþĺé ñöđéš, àñđ îš à ţŵö-ŵîŕé çöññéçţîöñ, ɱàķîñĝ îţ ṽéŕý ƒĺéẋîƀĺé. ·······················································································]</translation>
    </message>
    <message>
        <source>RS-485</source>
        <translation>[ŔŠ-485 ·]</translation>
    </message>
    <message>
        <source>RS-422</source>
        <translation>[ŔŠ-422 ·]</translation>
    </message>
    <message>
        <source>Clock Speed</source>
        <translation>[Çĺöçķ Šþééđ ··]</translation>
    </message>
    <message>
        <source>A crystal oscillator is located on the card. This oscillator permits selection of common baud rates up to 115,200 (1X UART clock). 460,800 (4X UART clock) can be achieved by moving this jumper from the X1 position to the X4 position.</source>
        <translation>[À çŕýšţàĺ öšçîĺĺàţöŕ îš ĺöçàţéđ öñ ţĥé çàŕđ. Ţĥîš öšçîĺĺàţöŕ þéŕɱîţš šéĺéçţîöñ öƒ çöɱɱöñ ƀàüđ ŕàţéš üþ ţö 115,200 (1Ẋ ÜÀŔŢ çĺöçķ). 460,800 (4Ẋ ÜÀŔŢ çĺöçķ) çàñ ƀé àçĥîéṽéđ ƀý ɱöṽîñĝ ţĥîš ĵüɱþéŕ ƒŕöɱ ţĥé Ẋ1 þöšîţîöñ ţö ţĥé Ẋ4 þöšîţîöñ. ···························································································]</translation>
    </message>
    <message>
        <source>X1</source>
        <translation>[Ẋ1 ·]</translation>
    </message>
    <message>
        <source>X4</source>
        <translation>[Ẋ4 ·]</translation>
    </message>
    <message>
        <source>Input Termination</source>
        <translation>[Îñþüţ Ţéŕɱîñàţîöñ ····]</translation>
    </message>
    <message>
        <source>Set this jumper to select input port termination.</source>
        <translation>[Šéţ ţĥîš ĵüɱþéŕ ţö šéĺéçţ îñþüţ þöŕţ ţéŕɱîñàţîöñ. ·················]</translation>
    </message>
    <message>
        <source>Terminate on</source>
        <translation>[Ţéŕɱîñàţé öñ ··]</translation>
    </message>
    <message>
        <source>Terminate off</source>
        <translation>[Ţéŕɱîñàţé öƒƒ ···]</translation>
    </message>
    <message>
        <source>Output Termination</source>
        <translation>[Öüţþüţ Ţéŕɱîñàţîöñ ·····]</translation>
    </message>
    <message>
        <source>Set this jumper to select output port termination.</source>
        <translation>[Šéţ ţĥîš ĵüɱþéŕ ţö šéĺéçţ öüţþüţ þöŕţ ţéŕɱîñàţîöñ. ·················]</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>Installed cards</source>
        <translation>[Îñšţàĺĺéđ çàŕđš ···]</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>[Çĺöšé ·]</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>[Þŕéṽîöüš ·]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>[Ñéẋţ ·]</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>[Đöñé ·]</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>[Đéšçŕîþţîöñ ··]</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>%1 Series</source>
        <translation>[%1 Šéŕîéš ·]</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>[%1 Šéţţîñĝš Þŕöĝŕàɱ ····]</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <translation>[Ñö %1 Šéŕîéš Çàŕđ Ƒöüñđ ······]</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>[Ñö %1 Ƒöüñđ ·]</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>[Ñöţ éñöüĝĥ ţîɱéŕš àṽàîĺàƀĺé ········]</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>[Üñķñöŵñ éẋçéþţîöñ ····]</translation>
    </message>
</context>
<context>
    <name>TSheetFileDialog</name>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>[ÞĐƑ đöçüɱéñţš (*.þđƒ) ······]</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>[Ţéçĥñîçàĺ Šüþþöŕţ ····]</translation>
    </message>
    <message>
        <source>Support details</source>
        <translation>[Šüþþöŕţ đéţàîĺš ···]</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>[Çĺöšé ·]</translation>
    </message>
</context>
<context>
    <name>TThreeJumper</name>
    <message>
        <source>shunt on left pair</source>
        <translation>[šĥüñţ öñ ĺéƒţ þàîŕ ·····]</translation>
    </message>
    <message>
        <source>shunt on right pair</source>
        <translation>[šĥüñţ öñ ŕîĝĥţ þàîŕ ·····]</translation>
    </message>
    <message>
        <source>no shunt</source>
        <translation>[ñö šĥüñţ ·]</translation>
    </message>
</context>
<context>
    <name>TTwoJumper</name>
    <message>
        <source>shunt on</source>
        <translation>[šĥüñţ öñ ·]</translation>
    </message>
    <message>
        <source>shunt off</source>
        <translation>[šĥüñţ öƒƒ ·]</translation>
    </message>
</context>
</TS>
