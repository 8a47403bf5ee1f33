<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MoonWindow</name>
    <message>
        <source>月の情報(&amp;I)...</source>
        <translation>Moon &amp;information...</translation>
    </message>
    <message>
        <source>南半球から見る(&amp;S)</source>
        <translation>&amp;Southern hemisphere view</translation>
    </message>
    <message>
        <source>月齢 </source>
        <translation>Moon age </translation>
    </message>
    <message>
        <source>オプション(&amp;O)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>&amp;Help...</translation>
    </message>
    <message>
        <source>スタートアップに登録(&amp;R)</source>
        <translation>&amp;Run at start-up</translation>
    </message>
    <message>
        <source>スタートアップの解除(&amp;D)</source>
        <translation>&amp;Don&apos;t run at start-up</translation>
    </message>
    <message>
        <source>Qorvaについて(&amp;A)...</source>
        <translation>&amp;About Qorva...</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Qorva を終了します</source>
        <translation>Qorva will close.</translation>
    </message>
    <message>
        <source>Qorva のデータファイルではありません</source>
        <translation>This is not a Qorva data file.</translation>
    </message>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>Could not save the settings.</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation>The help file was not found.</translation>
    </message>
    <message>
        <source>ヘルプファイルを開けませんでした。</source>
        <translation>Could not open the help file.</translation>
    </message>
    <message>
        <source>コンピュータ起動時にQorvaを自動起動するようにしますか？</source>
        <translation>Start Qorva automatically when the computer starts?</translation>
    </message>
    <message>
        <source>スタートアップに登録できませんでした。</source>
        <translation>Could not register Qorva at start-up.</translation>
    </message>
    <message>
        <source>コンピュータ起動時のQorvaの自動起動を削除しますか？</source>
        <translation>Stop starting Qorva automatically when the computer starts?</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>月齢を表示する</source>
        <translation>Show the moon age</translation>
    </message>
    <message>
        <source>フォント名:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>高さ:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>最前面表示を行う</source>
        <translation>Always on top</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>フォーム:</source>
        <translation>Window:</translation>
    </message>
    <message>
        <source>文字:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>月の満ち欠けと月齢を表示します</source>
        <translation>Shows the Moon&apos;s phase and age</translation>
    </message>
</context>
<context>
    <name>MoonDetailsWindow</name>
    <message>
        <source>月の情報</source>
        <translation>Moon details</translation>
    </message>
    <message>
        <source>月齢</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>月相</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>輝面比</source>
        <translation>Illuminated</translation>
    </message>
    <message>
        <source>次の主な月相</source>
        <translation>Next principal phases</translation>
    </message>
    <message>
        <source>これから30日の月（毎晩21時）</source>
        <translation>The next 30 evenings (21:00)</translation>
    </message>
    <message>
        <source>%1/%2/%3 %4:%5</source>
        <translation>%1-%2-%3 %4:%5</translation>
    </message>
    <message>
        <source>%1/%2 月齢 %3</source>
        <translation>%1/%2 age %3</translation>
    </message>
</context>
<context>
    <name>MoonPhase</name>
    <message>
        <source>新月</source>
        <translation>New moon</translation>
    </message>
    <message>
        <source>三日月</source>
        <translation>Waxing crescent</translation>
    </message>
    <message>
        <source>上弦の月</source>
        <translation>First quarter</translation>
    </message>
    <message>
        <source>十三夜月</source>
        <translation>Waxing gibbous</translation>
    </message>
    <message>
        <source>満月</source>
        <translation>Full moon</translation>
    </message>
    <message>
        <source>寝待月</source>
        <translation>Waning gibbous</translation>
    </message>
    <message>
        <source>下弦の月</source>
        <translation>Last quarter</translation>
    </message>
    <message>
        <source>有明月</source>
        <translation>Waning crescent</translation>
    </message>
</context>
</TS>
