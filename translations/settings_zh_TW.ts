<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>選項(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>校準(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
</context>
<context>
    <name>ProductTexts</name>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>本程式協助您設定本產品的跳線與各項設定。第一次使用本程式時，請將產品準備在手邊。</translation>
    </message>
    <message>
        <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
        <translation>{\cf1\fs24\b 黃色圓圈}說明如何設定跳線與開關。</translation>
    </message>
    <message>
        <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
        <translation>{\cf2\fs24\b 藍色圓圈}僅供參考，說明本系列產品的標準與選用功能。</translation>
    </message>
    <message>
        <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
        <translation>{\cf3\fs24\b 紅色圓圈}處理校準，以及需要實際控制硬體裝置的設定。安裝好介面卡後，請再次執行本設定程式。重複{\cf1 設定圓圈}（使用相同的設定）以設定本程式，然後執行{\cf3 校準圓圈}。</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation>將滑鼠移到圓圈上，即可看到{\cf1 設定}、{\cf2 功能}與{\cf3 校準}的說明視窗。按一下圓圈可讓其視窗持續顯示。您可以同時開啟任意數量的這類視窗。</translation>
    </message>
    <message>
        <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <translation>{\fs32\b 注意：}請為每個選項群組設定跳線 \emdash  每個連接埠的設定方式都相同；本程式只顯示一次設定，但您必須為裝置上的每個選項群組進行設定。</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <translation>%1 %2 設定程式</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;Display %1 Cards Installed&quot; under the File menu.</source>
        <translation>若要查看已安裝的 %1 介面卡清單，請按一下「檔案」選單中的「顯示已安裝的 %1 介面卡」。</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>取得技術支援的方式有好幾種。最快的方式是瀏覽手冊中的相關章節。不過，有些問題需要專人協助，%1 隨時樂意為您服務。若有任何產品問題，歡迎您%2。</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation>為了提供最好、最快的支援，來電時請您在電腦前，並準備好 %1 產品手冊與 Software Master CD。</translation>
    </message>
    <message>
        <source>{\b Keyboard:} Tab and the arrow keys move between the circles on the photograph. Enter or Space opens a circle&apos;s popup with the focus on its list, where the arrow keys choose. Tab goes on to the drawing of the jumper, where Space moves the shunt. Escape closes the popup and returns to its circle. The Settings menu (Alt+S) opens each popup as well.</source>
        <translation>{\b 鍵盤：}按 Tab 鍵與方向鍵可在照片上的圓圈之間移動。按 Enter 或空白鍵會開啟圓圈的視窗，焦點位於其清單，可用方向鍵選擇。按 Tab 鍵前往跳線圖，按空白鍵可移動短路帽。按 Esc 鍵會關閉視窗並回到其圓圈。「設定」選單 (Alt+S) 也可開啟每個視窗。</translation>
    </message>
</context>
<context>
    <name>SafeFileWriter</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>資料夾「%1」不存在。</translation>
    </message>
    <message>
        <source>The file is read-only; it has been left as it was.</source>
        <translation>檔案為唯讀；已保持原狀。</translation>
    </message>
    <message>
        <source>That name belongs to a folder or a device, not to a file.</source>
        <translation>這個名稱屬於資料夾或裝置，而不是檔案。</translation>
    </message>
    <message>
        <source>The file could not be written: %1. Any file of that name has been left as it was.</source>
        <translation>無法寫入檔案：%1。同名的檔案已保持原狀。</translation>
    </message>
    <message>
        <source>not all of it reached the disk; the disk may be full</source>
        <translation>部分內容未寫入磁碟；磁碟可能已滿</translation>
    </message>
    <message>
        <source>You may not create files in &quot;%1&quot;; choose another folder.</source>
        <translation>您無法在「%1」中建立檔案；請選擇其他資料夾。</translation>
    </message>
</context>
<context>
    <name>TAccessibleJumper</name>
    <message>
        <source>Jumper</source>
        <translation>跳線</translation>
    </message>
</context>
<context>
    <name>TCalibrationRun</name>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>錯誤：已開始校準，但未指定 OnGetCalibString。</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>未指定 OnGetCalibString</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>A/D 轉換完全失敗。介面卡可能未安裝，或安裝在不同的基底位址。</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>A/D 轉換完全失敗</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>通道 %1</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>清單索引超出範圍 (%1)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>TCardList</name>
    <message>
        <source>Display %1 Cards Installed</source>
        <translation>顯示已安裝的 %1 介面卡</translation>
    </message>
    <message>
        <source>%1 Cards installed</source>
        <translation>已安裝的 %1 介面卡</translation>
    </message>
    <message>
        <source>No Card Found</source>
        <translation>找不到介面卡</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>設定工具說明</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>本程式使用方法</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>TJumperBase</name>
    <message>
        <source>%1, %2</source>
        <extracomment>The shunt&apos;s place and the choice it stands for, as a screen reader says them.</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>TJumperSheet</name>
    <message>
        <source>Setting: </source>
        <translation>設定：</translation>
    </message>
</context>
<context>
    <name>TJumperSheetOutput</name>
    <message>
        <source>Save Jumper Sheet as PDF</source>
        <translation>將跳線設定表儲存為 PDF</translation>
    </message>
    <message>
        <source>Print Jumper Sheet</source>
        <translation>列印跳線設定表</translation>
    </message>
    <message>
        <source>The jumper sheet could not be saved as &quot;%1&quot;.

%2</source>
        <translation>無法將跳線設定表儲存為「%1」。

%2</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>無法繪製頁面。</translation>
    </message>
    <message>
        <source>Jumper Sheet.pdf</source>
        <translation>跳線設定表.pdf</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed to the file &quot;%1&quot;.

%2</source>
        <translation>無法將跳線設定表列印至檔案「%1」。

%2</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;.

The print service answered: %2</source>
        <translation>無法在「%1」上列印跳線設定表。

列印服務回應：%2</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;: the print service could not be reached.

%2</source>
        <translation>無法在「%1」上列印跳線設定表：無法連線至列印服務。

%2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused. The jumper sheet waits in its queue and prints once the printer is resumed.</source>
        <translation>印表機「%1」已暫停。跳線設定表會在佇列中等候，並在印表機恢復後列印。</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed: no printer was chosen.</source>
        <translation>無法列印跳線設定表：未選擇印表機。</translation>
    </message>
    <message>
        <source>Jumper sheet saved as &quot;%1&quot;.</source>
        <translation>跳線設定表已儲存為「%1」。</translation>
    </message>
    <message>
        <source>The jumper sheet was not saved.</source>
        <translation>跳線設定表未儲存。</translation>
    </message>
    <message>
        <source>Jumper sheet printed to the file &quot;%1&quot;.</source>
        <translation>跳線設定表已列印至檔案「%1」。</translation>
    </message>
    <message>
        <source>Jumper sheet sent to the printer &quot;%1&quot;.</source>
        <translation>跳線設定表已傳送至印表機「%1」。</translation>
    </message>
    <message>
        <source>Jumper sheet waiting: the printer &quot;%1&quot; is paused.</source>
        <translation>跳線設定表等候中：印表機「%1」已暫停。</translation>
    </message>
    <message>
        <source>The jumper sheet was not printed.</source>
        <translation>跳線設定表未列印。</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;.

%2</source>
        <translation>無法在「%1」上列印跳線設定表。

%2</translation>
    </message>
    <message>
        <source>No installed font has these letters of the page: %1. They would be printed as boxes. Install a font that has them (for Japanese and Chinese, the package %2) and try again.</source>
        <translation>已安裝的字型都沒有頁面上的這些字元：%1。它們會被印成方框。請安裝含有這些字元的字型（日文與中文請安裝套件 %2），然後再試一次。</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Setup</source>
        <translation>安裝設定</translation>
    </message>
    <message>
        <source>Photograph of the NX-SER-1 card</source>
        <translation>NX-SER-1 介面卡的照片</translation>
    </message>
    <message>
        <source>&amp;Output Termination</source>
        <translation>輸出終端(&amp;O)</translation>
    </message>
    <message>
        <source>Communication &amp;Protocol</source>
        <translation>通訊協定(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Input Termination</source>
        <translation>輸入終端(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Clock Speed</source>
        <translation>時脈速度(&amp;C)</translation>
    </message>
    <message>
        <source>%1 choices</source>
        <translation>%1 選項</translation>
    </message>
    <message>
        <source>%1 jumper</source>
        <translation>%1 跳線</translation>
    </message>
    <message>
        <source>&amp;Display NX-SER-1 Cards Installed</source>
        <translation>顯示已安裝的 NX-SER-1 介面卡(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>本程式使用方法(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>技術支援(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Print Jumper Sheet...</source>
        <translation>列印跳線設定表(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Save Jumper Sheet as PDF...</source>
        <translation>將跳線設定表儲存為 PDF(&amp;S)...</translation>
    </message>
    <message>
        <source>between 8 am and 5 pm Pacific Time at %1</source>
        <translation>於太平洋時間上午 8 點至下午 5 點撥打 %1</translation>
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
        <translation>通訊協定</translation>
    </message>
    <message>
        <source>This NX-SER board allows you to select whether the card will use the RS-485 or RS-422 protocol. RS-422 is limited to a two node connection.  RS-485 allows multiple nodes, and is a two-wire connection, making it very flexible.</source>
        <translation>這張 NX-SER 介面卡可讓您選擇使用 RS-485 或 RS-422 通訊協定。RS-422 僅限兩個節點之間的連線。RS-485 可連接多個節點，且為雙線式連線，因此非常有彈性。</translation>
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
        <translation>時脈速度</translation>
    </message>
    <message>
        <source>A crystal oscillator is located on the card. This oscillator permits selection of common baud rates up to 115,200 (1X UART clock). 460,800 (4X UART clock) can be achieved by moving this jumper from the X1 position to the X4 position.</source>
        <translation>介面卡上有一個石英振盪器，可選擇最高 115,200（1 倍 UART 時脈）的常用鮑率。將這個跳線從 X1 位置移到 X4 位置，即可達到 460,800（4 倍 UART 時脈）。</translation>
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
        <translation>輸入終端</translation>
    </message>
    <message>
        <source>Set this jumper to select input port termination.</source>
        <translation>以這個跳線選擇輸入連接埠的終端。</translation>
    </message>
    <message>
        <source>Terminate on</source>
        <translation>終端開啟</translation>
    </message>
    <message>
        <source>Terminate off</source>
        <translation>終端關閉</translation>
    </message>
    <message>
        <source>Output Termination</source>
        <translation>輸出終端</translation>
    </message>
    <message>
        <source>Set this jumper to select output port termination.</source>
        <translation>以這個跳線選擇輸出連接埠的終端。</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>Installed cards</source>
        <translation>已安裝的介面卡</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>%1 Series</source>
        <translation>%1 系列</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>%1 設定程式</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <translation>找不到 %1 系列介面卡</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>找不到 %1</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>可用的計時器不足</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>未知的例外狀況</translation>
    </message>
</context>
<context>
    <name>TSheetFileDialog</name>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>技術支援</translation>
    </message>
    <message>
        <source>Support details</source>
        <translation>支援資訊</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>TThreeJumper</name>
    <message>
        <source>shunt on left pair</source>
        <translation>短路帽在左側一對</translation>
    </message>
    <message>
        <source>shunt on right pair</source>
        <translation>短路帽在右側一對</translation>
    </message>
    <message>
        <source>no shunt</source>
        <translation>無短路帽</translation>
    </message>
</context>
<context>
    <name>TTwoJumper</name>
    <message>
        <source>shunt on</source>
        <translation>已裝短路帽</translation>
    </message>
    <message>
        <source>shunt off</source>
        <translation>未裝短路帽</translation>
    </message>
</context>
</TS>
