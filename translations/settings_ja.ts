<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>キャリブレーション(&amp;C)</translation>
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
        <translation>このプログラムは、この製品のジャンパーと設定の構成をお手伝いします。初めて使うときは、製品をお手元にご用意ください。</translation>
    </message>
    <message>
        <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
        <translation>{\cf1\fs24\b 黄色の円}では、ジャンパーとスイッチの設定方法を説明します。</translation>
    </message>
    <message>
        <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
        <translation>{\cf2\fs24\b 青色の円}は情報の表示のみです。製品ファミリーの標準機能とオプション機能を説明します。</translation>
    </message>
    <message>
        <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
        <translation>{\cf3\fs24\b 赤色の円}は、キャリブレーションと、ハードウェアを実際に制御する必要のある設定を扱います。カードを取り付けたら、この設定プログラムをもう一度実行してください。{\cf1 設定の円}を (同じ設定で) 繰り返してこのプログラムを構成し、次に{\cf3 キャリブレーションの円}を実行します。</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation>円にマウスポインターを合わせると、{\cf1 設定}、{\cf2 機能}、{\cf3 キャリブレーション}のポップアップが表示されます。円をクリックすると、そのポップアップが画面に残ります。ポップアップはいくつでも同時に表示できます。</translation>
    </message>
    <message>
        <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <translation>{\fs32\b 注意:} オプション グループごとにジャンパーを設定してください \emdash  各ポートの設定は同じです。このプログラムは設定を一度だけ表示しますが、デバイスのオプション グループごとに同じ設定を行う必要があります。</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <translation>%1 %2 設定プログラム</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;Display %1 Cards Installed&quot; under the File menu.</source>
        <translation>取り付け済みの %1 カードの一覧を見るには、[ファイル] メニューの [取り付け済みの %1 カードを表示] をクリックします。</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>テクニカル サポートを受けるにはいくつかの方法があります。最も早いのは、マニュアルの該当する節に目を通すことです。ただし、個別のサポートが必要なご質問もあります。その場合は %1 がお手伝いいたします。製品に関するご質問は、%2お電話ください。</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation>できるだけ早く的確にサポートするため、お電話の際はコンピューターの前で、%1 製品マニュアルと Software Master CD をお手元にご用意ください。</translation>
    </message>
    <message>
        <source>{\b Keyboard:} Tab and the arrow keys move between the circles on the photograph. Enter or Space opens a circle&apos;s popup with the focus on its list, where the arrow keys choose. Tab goes on to the drawing of the jumper, where Space moves the shunt. Escape closes the popup and returns to its circle. The Settings menu (Alt+S) opens each popup as well.</source>
        <translation>{\b キーボード:} Tab キーと矢印キーで写真上の円の間を移動します。Enter キーまたは Space キーで円のポップアップが開き、フォーカスはリストに移ります。リストでは矢印キーで選択します。Tab キーでジャンパーの図に移り、Space キーでショートピンを移動します。Esc キーでポップアップを閉じて円に戻ります。[設定] メニュー (Alt+S) からも各ポップアップを開けます。</translation>
    </message>
</context>
<context>
    <name>SafeFileWriter</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>フォルダー「%1」は存在しません。</translation>
    </message>
    <message>
        <source>The file is read-only; it has been left as it was.</source>
        <translation>ファイルは読み取り専用です。変更していません。</translation>
    </message>
    <message>
        <source>That name belongs to a folder or a device, not to a file.</source>
        <translation>その名前はファイルではなく、フォルダーまたはデバイスのものです。</translation>
    </message>
    <message>
        <source>The file could not be written: %1. Any file of that name has been left as it was.</source>
        <translation>ファイルを書き込めませんでした: %1。同じ名前のファイルは変更していません。</translation>
    </message>
    <message>
        <source>not all of it reached the disk; the disk may be full</source>
        <translation>一部がディスクに書き込まれませんでした。ディスクがいっぱいの可能性があります</translation>
    </message>
    <message>
        <source>You may not create files in &quot;%1&quot;; choose another folder.</source>
        <translation>「%1」にはファイルを作成できません。別のフォルダーを選んでください。</translation>
    </message>
</context>
<context>
    <name>TAccessibleJumper</name>
    <message>
        <source>Jumper</source>
        <translation>ジャンパー</translation>
    </message>
</context>
<context>
    <name>TCalibrationRun</name>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>エラー: キャリブレーションを開始しましたが、OnGetCalibString が割り当てられていません。</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString が未割り当て</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>A/D 変換が完全に失敗しました。カードが取り付けられていないか、別のベース アドレスに取り付けられている可能性があります。</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>A/D 変換の完全な失敗</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>リストのインデックスが範囲外です (%1)</translation>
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
        <translation>取り付け済みの %1 カードを表示</translation>
    </message>
    <message>
        <source>%1 Cards installed</source>
        <translation>取り付け済みの %1 カード</translation>
    </message>
    <message>
        <source>No Card Found</source>
        <translation>カードが見つかりません</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>設定ユーティリティの説明</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>このプログラムの使い方</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>説明</translation>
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
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>TJumperSheet</name>
    <message>
        <source>Setting: </source>
        <translation>設定: </translation>
    </message>
</context>
<context>
    <name>TJumperSheetOutput</name>
    <message>
        <source>Save Jumper Sheet as PDF</source>
        <translation>ジャンパー設定表を PDF として保存</translation>
    </message>
    <message>
        <source>Print Jumper Sheet</source>
        <translation>ジャンパー設定表の印刷</translation>
    </message>
    <message>
        <source>The jumper sheet could not be saved as &quot;%1&quot;.

%2</source>
        <translation>ジャンパー設定表を「%1」として保存できませんでした。

%2</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>ページを描画できませんでした。</translation>
    </message>
    <message>
        <source>Jumper Sheet.pdf</source>
        <translation>ジャンパー設定表.pdf</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed to the file &quot;%1&quot;.

%2</source>
        <translation>ジャンパー設定表をファイル「%1」に印刷できませんでした。

%2</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;.

The print service answered: %2</source>
        <translation>ジャンパー設定表を「%1」に印刷できませんでした。

印刷サービスの応答: %2</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;: the print service could not be reached.

%2</source>
        <translation>ジャンパー設定表を「%1」に印刷できませんでした: 印刷サービスに接続できません。

%2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused. The jumper sheet waits in its queue and prints once the printer is resumed.</source>
        <translation>プリンター「%1」は一時停止中です。ジャンパー設定表はキューで待機し、プリンターが再開されると印刷されます。</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed: no printer was chosen.</source>
        <translation>ジャンパー設定表を印刷できませんでした: プリンターが選択されていません。</translation>
    </message>
    <message>
        <source>Jumper sheet saved as &quot;%1&quot;.</source>
        <translation>ジャンパー設定表を「%1」として保存しました。</translation>
    </message>
    <message>
        <source>The jumper sheet was not saved.</source>
        <translation>ジャンパー設定表は保存されませんでした。</translation>
    </message>
    <message>
        <source>Jumper sheet printed to the file &quot;%1&quot;.</source>
        <translation>ジャンパー設定表をファイル「%1」に印刷しました。</translation>
    </message>
    <message>
        <source>Jumper sheet sent to the printer &quot;%1&quot;.</source>
        <translation>ジャンパー設定表をプリンター「%1」に送信しました。</translation>
    </message>
    <message>
        <source>Jumper sheet waiting: the printer &quot;%1&quot; is paused.</source>
        <translation>ジャンパー設定表は待機中です: プリンター「%1」は一時停止中です。</translation>
    </message>
    <message>
        <source>The jumper sheet was not printed.</source>
        <translation>ジャンパー設定表は印刷されませんでした。</translation>
    </message>
    <message>
        <source>The jumper sheet could not be printed on &quot;%1&quot;.

%2</source>
        <translation>ジャンパー設定表を「%1」に印刷できませんでした。

%2</translation>
    </message>
    <message>
        <source>No installed font has these letters of the page: %1. They would be printed as boxes. Install a font that has them (for Japanese and Chinese, the package %2) and try again.</source>
        <translation>ページの次の文字を持つフォントがインストールされていません: %1。これらの文字は四角で印刷されてしまいます。これらの文字を持つフォント (日本語と中国語にはパッケージ %2) をインストールしてから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Setup</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>Photograph of the NX-SER-1 card</source>
        <translation>NX-SER-1 カードの写真</translation>
    </message>
    <message>
        <source>&amp;Output Termination</source>
        <translation>出力終端(&amp;O)</translation>
    </message>
    <message>
        <source>Communication &amp;Protocol</source>
        <translation>通信プロトコル(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Input Termination</source>
        <translation>入力終端(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Clock Speed</source>
        <translation>クロック速度(&amp;C)</translation>
    </message>
    <message>
        <source>%1 choices</source>
        <translation>%1 の選択肢</translation>
    </message>
    <message>
        <source>%1 jumper</source>
        <translation>%1 のジャンパー</translation>
    </message>
    <message>
        <source>&amp;Display NX-SER-1 Cards Installed</source>
        <translation>取り付け済みの NX-SER-1 カードを表示(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>このプログラムの使い方(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>テクニカル サポート(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Print Jumper Sheet...</source>
        <translation>ジャンパー設定表を印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Save Jumper Sheet as PDF...</source>
        <translation>ジャンパー設定表を PDF として保存(&amp;S)...</translation>
    </message>
    <message>
        <source>between 8 am and 5 pm Pacific Time at %1</source>
        <translation>太平洋時間の午前 8 時から午後 5 時までの間に %1 へ</translation>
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
        <translation>通信プロトコル</translation>
    </message>
    <message>
        <source>This NX-SER board allows you to select whether the card will use the RS-485 or RS-422 protocol. RS-422 is limited to a two node connection.  RS-485 allows multiple nodes, and is a two-wire connection, making it very flexible.</source>
        <translation>この NX-SER ボードでは、カードが RS-485 と RS-422 のどちらのプロトコルを使うかを選択できます。RS-422 は 2 ノード間の接続に限られます。RS-485 は複数のノードを 2 線式で接続できるため、非常に柔軟です。</translation>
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
        <translation>クロック速度</translation>
    </message>
    <message>
        <source>A crystal oscillator is located on the card. This oscillator permits selection of common baud rates up to 115,200 (1X UART clock). 460,800 (4X UART clock) can be achieved by moving this jumper from the X1 position to the X4 position.</source>
        <translation>カードには水晶発振器が搭載されています。この発振器では、115,200 (1 倍 UART クロック) までの一般的なボーレートを選択できます。このジャンパーを X1 の位置から X4 の位置に移すと、460,800 (4 倍 UART クロック) になります。</translation>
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
        <translation>入力終端</translation>
    </message>
    <message>
        <source>Set this jumper to select input port termination.</source>
        <translation>このジャンパーで入力ポートの終端を選択します。</translation>
    </message>
    <message>
        <source>Terminate on</source>
        <translation>終端オン</translation>
    </message>
    <message>
        <source>Terminate off</source>
        <translation>終端オフ</translation>
    </message>
    <message>
        <source>Output Termination</source>
        <translation>出力終端</translation>
    </message>
    <message>
        <source>Set this jumper to select output port termination.</source>
        <translation>このジャンパーで出力ポートの終端を選択します。</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>Installed cards</source>
        <translation>取り付け済みのカード</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>%1 Series</source>
        <translation>%1 シリーズ</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>%1 設定プログラム</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <translation>%1 シリーズのカードが見つかりません</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>%1 が見つかりません</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>使用できるタイマーが足りません</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>不明な例外</translation>
    </message>
</context>
<context>
    <name>TSheetFileDialog</name>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>テクニカル サポート</translation>
    </message>
    <message>
        <source>Support details</source>
        <translation>サポート情報</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TThreeJumper</name>
    <message>
        <source>shunt on left pair</source>
        <translation>ショートピンは左側のペア</translation>
    </message>
    <message>
        <source>shunt on right pair</source>
        <translation>ショートピンは右側のペア</translation>
    </message>
    <message>
        <source>no shunt</source>
        <translation>ショートピンなし</translation>
    </message>
</context>
<context>
    <name>TTwoJumper</name>
    <message>
        <source>shunt on</source>
        <translation>ショートピンあり</translation>
    </message>
    <message>
        <source>shunt off</source>
        <translation>ショートピンなし</translation>
    </message>
</context>
</TS>
