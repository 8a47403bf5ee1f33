<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 %2%
%3 %4（%5）</source>
        <translation>%1 %2 %
%3 %4 (%5)</translation>
    </message>
    <message>
        <source>
月の出 %1&#x3000;月の入り %2</source>
        <translation>
Mondaufgang %1, Monduntergang %2</translation>
    </message>
    <message>
        <source> (設定)</source>
        <translation> (Einstellungen)</translation>
    </message>
    <message>
        <source> (タイムゾーンからの推定)</source>
        <translation> (aus der Zeitzone, ungefähr)</translation>
    </message>
    <message>
        <source>場所が分からないため、月の出・月の入りと方角は出せません。
--place 緯度,経度 で指定するか、オプションの「場所」で設定してください。
</source>
        <translation>Kein Ort bekannt, daher weder Mondaufgang noch Monduntergang noch Richtung.
Geben Sie einen mit --place BREITE,LÄNGE an oder legen Sie ihn unter „Ort“ in den Optionen fest.
</translation>
    </message>
    <message>
        <source>地球からの距離: %1 km</source>
        <translation>Entfernung: %1 km</translation>
    </message>
    <message>
        <source>場所: %1</source>
        <translation>Ort: %1</translation>
    </message>
    <message>
        <source>35日以内になし</source>
        <translation>keiner innerhalb von 35 Tagen</translation>
    </message>
    <message>
        <source>月の出: %1</source>
        <translation>Mondaufgang: %1</translation>
    </message>
    <message>
        <source>南中: %1</source>
        <translation>Kulmination: %1</translation>
    </message>
    <message>
        <source>月の入り: %1</source>
        <translation>Monduntergang: %1</translation>
    </message>
    <message>
        <source>現在: %1</source>
        <translation>Jetzt: %1</translation>
    </message>
    <message numerus="yes">
        <source>1600年より前と2500年より後の時刻は、地球の自転の遅れ（ΔT）が確かでないため、少なくとも%n分ずれることがあります</source>
        <extracomment>%n the minutes deltaT may move the times by (a lower bound after 2500).</extracomment>
        <translation>
            <numerusform>Zeiten vor 1600 und nach 2500 sind um mindestens %n Minute unsicher: die Verlangsamung der Erdrotation (ΔT) ist nicht genauer bekannt</numerusform>
            <numerusform>Zeiten vor 1600 und nach 2500 sind um mindestens %n Minuten unsicher: die Verlangsamung der Erdrotation (ΔT) ist nicht genauer bekannt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 の値がありません（ツールキットのオプションで、ガジェットの起動用です）</source>
        <extracomment>%1 the option as given (&quot;-session&quot;).</extracomment>
        <translation>%1: der Wert fehlt (eine Option des Toolkits, zum Starten des Gadgets)</translation>
    </message>
    <message>
        <source>%1 はツールキットのオプションで、ガジェットの起動用です。単独か、ほかのツールキットのオプションと共に使い、--age、--phases などとは使えません</source>
        <extracomment>%1 the option as given (&quot;-display&quot;).</extracomment>
        <translation>%1 ist eine Option des Toolkits, zum Starten des Gadgets: allein oder mit anderen Toolkit-Optionen angeben, nicht mit --age, --phases oder den anderen</translation>
    </message>
    <message>
        <source>現在</source>
        <comment>after now</comment>
        <extracomment>What follows &quot;after&quot; in &quot;the phases after now&quot;: the present instant.</extracomment>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は0000年より前になります</source>
        <extracomment>%1 the option, %2 the instant: &quot;2026-01-01&quot; quoted, or &quot;now&quot;.</extracomment>
        <translation>%1: die Mondphasen nach %2 fallen vor das Jahr 0000</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は9999年より後になります</source>
        <translation>%1: die Mondphasen nach %2 fallen nach dem Jahr 9999</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは0000年より前になります</source>
        <translation>%1: die Ereignisse nach %2 fallen vor das Jahr 0000</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは9999年より後になります</source>
        <translation>%1: die Ereignisse nach %2 fallen nach dem Jahr 9999</translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件のイベントは9999年を越えます</source>
        <extracomment>%n how many were asked for, %1 the instant they follow (&quot;2026-01-01&quot; quoted, or now).</extracomment>
        <translation>
            <numerusform>--count: %n Ereignis nach %1 reicht über das Jahr 9999 hinaus</numerusform>
            <numerusform>--count: %n Ereignisse nach %1 reichen über das Jahr 9999 hinaus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件の月相は9999年を越えます</source>
        <translation>
            <numerusform>--count: %n Mondphase nach %1 reicht über das Jahr 9999 hinaus</numerusform>
            <numerusform>--count: %n Mondphasen nach %1 reichen über das Jahr 9999 hinaus</numerusform>
        </translation>
    </message>
    <message>
        <source>詳しくは &apos;qorva --help&apos; を見てください。</source>
        <translation>„qorva --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <extracomment>%1 the option&apos;s name without its dashes.</extracomment>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; の後に値がありません</source>
        <extracomment>%1 the option as given (&quot;--at&quot;).</extracomment>
        <translation>Fehlender Wert nach „%1“.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; に値は付けられません</source>
        <extracomment>%1 the option as given (&quot;--age&quot;), which takes no value.</extracomment>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
    <message>
        <source>年が0000から9999の外です</source>
        <translation>das Jahr liegt außerhalb von 0000 bis 9999</translation>
    </message>
    <message>
        <source>%1月はありません</source>
        <extracomment>%1 the month as given, two digits.</extracomment>
        <translation>den Monat %1 gibt es nicht</translation>
    </message>
    <message>
        <source>%1日はありません: %2は%3日までです</source>
        <extracomment>%1 the day as given, two digits; %2 the year and month (&quot;2026-02&quot;); %3 its days.</extracomment>
        <translation>den Tag %1 gibt es nicht: %2 hat %3 Tage</translation>
    </message>
    <message>
        <source>%1時は範囲外です（00-23）</source>
        <extracomment>%1 the hour as given, two digits.</extracomment>
        <translation>Stunde %1 liegt außerhalb des Bereichs (00-23)</translation>
    </message>
    <message>
        <source>%1分は範囲外です（00-59）</source>
        <extracomment>%1 the minute as given, two digits.</extracomment>
        <translation>Minute %1 liegt außerhalb des Bereichs (00-59)</translation>
    </message>
    <message>
        <source>%1秒は範囲外です（00-59）</source>
        <extracomment>%1 the second as given, two digits.</extracomment>
        <translation>Sekunde %1 liegt außerhalb des Bereichs (00-59)</translation>
    </message>
    <message>
        <source>UTC からの時差が範囲外です（-23:59 から +23:59）</source>
        <translation>UTC-Versatz außerhalb des Bereichs (-23:59 bis +23:59)</translation>
    </message>
    <message>
        <source>末尾に余分な %1 があります</source>
        <extracomment>%1 what is left over after the time, quoted.</extracomment>
        <translation>unerwartetes %1 am Ende</translation>
    </message>
    <message>
        <source>UTC からの時差がなく、現地の時差も分かりません</source>
        <translation>kein UTC-Versatz angegeben, und der örtliche ist nicht bekannt</translation>
    </message>
    <message>
        <source>その現地時刻はありません（時計がそこを飛ばします）</source>
        <translation>diese Ortszeit gibt es nicht (die Uhr überspringt sie)</translation>
    </message>
    <message>
        <source>2026-12-24 のような日付か、2026-12-24T14:28:07 のような日付と時刻の後に Z、+09:00 または何も付けない形（現地時刻）が必要です</source>
        <translation>erwartet wird ein Datum wie 2026-12-24 oder Datum und Uhrzeit wie 2026-12-24T14:28:07, gefolgt von Z, +09:00 oder nichts für Ortszeit</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option, %2 its value.</extracomment>
        <translation>%1: &quot;%2&quot; liegt in der örtlichen Zeitzone außerhalb der Jahre 0000 bis 9999</translation>
    </message>
    <message>
        <source>%1: 現在は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option (--age or --sky), when the clock&apos;s now is outside the years.</extracomment>
        <translation>%1: jetzt liegt in der örtlichen Zeitzone außerhalb der Jahre 0000 bis 9999</translation>
    </message>
    <message>
        <source>%1 が2回以上指定されています</source>
        <extracomment>%1 the option (&quot;--at&quot;).</extracomment>
        <translation>%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>--place: &quot;%1&quot; は LAT,LON の形ではありません: 小数点にピリオドを使う2つの数で、緯度は -90 から 90、経度は -180 から 180（北と東が正）</source>
        <extracomment>%1 the value given. LAT,LON is the form of the value, as --help names it.</extracomment>
        <translation>--place: &quot;%1&quot; ist nicht LAT,LON: zwei Zahlen mit Dezimalpunkt, Breite -90 bis 90 und Länge -180 bis 180 (Nord und Ost positiv)</translation>
    </message>
    <message>
        <source>--at: 次の月の出、南中または月の入りは9999年より後です</source>
        <translation>--at: der nächste Mondaufgang, die Kulmination oder der Monduntergang liegt nach dem Jahr 9999</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は %2 から %3 までの整数ではありません</source>
        <extracomment>%1 the value given, %2 and %3 the smallest and largest count.</extracomment>
        <translation>&quot;%1&quot; ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>余分な引数 &quot;%1&quot;</source>
        <extracomment>%1 the argument, which is not an option.</extracomment>
        <translation>unerwartetes Argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--age、--phases、--events、--sky は同時に使えません</source>
        <translation>--age, --phases, --events und --sky können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>--json、--at、--from、--count、--place と --format は --age、--phases、--events または --sky と共に使います</source>
        <translation>--json, --at, --from, --count, --place und --format gehören zu --age, --phases, --events oder --sky</translation>
    </message>
    <message>
        <source>--from と --count は --phases と --events に使います（--age と --sky には --at）</source>
        <translation>--from und --count gehören zu --phases und --events (für --age und --sky --at verwenden)</translation>
    </message>
    <message>
        <source>--at は --age と --sky に使います（--phases と --events には --from）</source>
        <translation>--at gehört zu --age und --sky (für --phases und --events --from verwenden)</translation>
    </message>
    <message>
        <source>--place は --sky、--events と --age --format waybar に使います</source>
        <translation>--place gehört zu --sky, --events und --age --format waybar</translation>
    </message>
    <message>
        <source>--format は --age（waybar）と --events（ics）に使います</source>
        <translation>--format gehört zu --age (waybar) und --events (ics)</translation>
    </message>
    <message>
        <source>--format と --json は同時に使えません</source>
        <translation>--format und --json können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>--format: &quot;%1&quot; は使える形式ではありません（%2）</source>
        <extracomment>%1 the value given, %2 the one format that goes there.</extracomment>
        <translation>--format: &quot;%1&quot; ist kein bekanntes Format (%2)</translation>
    </message>
    <message>
        <source>--format: %1 より後の次の主な月相、月の出または月の入りは9999年より後です</source>
        <extracomment>%1 the instant: &quot;2026-01-01&quot; quoted, or now.</extracomment>
        <translation>--format: die nächste Hauptphase, der Mondaufgang oder Monduntergang nach %1 liegt nach dem Jahr 9999</translation>
    </message>
    <message>
        <source>出力を書き込めません: %1</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>書き込みエラー</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>現在の月齢を1行で出力します。ガジェットと同じ小数2桁の月齢（日）、月相の名前、月面の輝いている部分の割合（%）。例:</source>
        <translation>Das Mondalter jetzt, in einer Zeile: das Alter in Tagen mit zwei Nachkommastellen (wie im Gadget), der Name der Mondphase und der beleuchtete Teil der Scheibe in Prozent, z. B.</translation>
    </message>
    <message>
        <source>現在ではなく TIME の時点の月齢（または空）を出力します。</source>
        <translation>Das Alter (oder der Himmel) zur Zeit TIME statt jetzt.</translation>
    </message>
    <message>
        <source>--age と共に: waybar のカスタムモジュール用の JSON を1行出力します。&quot;text&quot;（月齢）、&quot;alt&quot; と &quot;class&quot;（月相のキー）、&quot;percentage&quot;（輝いている割合 %）、&quot;tooltip&quot;（名前、次の主な月相とそれまでの時間、場所が分かれば月の出と月の入り）。</source>
        <translation>Mit --age: eine JSON-Zeile für ein benutzerdefiniertes Modul von waybar: &quot;text&quot; (das Alter), &quot;alt&quot; und &quot;class&quot; (der Schlüssel der Phase), &quot;percentage&quot; (beleuchtete Prozent) und &quot;tooltip&quot; (der Name, die nächste Hauptphase und wie lange bis dahin, sowie Mondaufgang und Monduntergang, wenn der Ort bekannt ist).</translation>
    </message>
    <message>
        <source>次の主な月相を1行に1つずつ出力します。ロケールの短い形式による現地の日付と時刻、固定のキー（new-moon, first-quarter, full-moon, last-quarter）、名前。例:</source>
        <translation>Die nächsten Hauptphasen, eine pro Zeile: Datum und Uhrzeit im kurzen Format des Gebietsschemas, ein fester Schlüssel (new-moon, first-quarter, full-moon, last-quarter) und der Name, z. B.</translation>
    </message>
    <message>
        <source>次の月相、近地点、遠地点、月食と日食を時刻の順に1行に1つずつ出力します。時刻（食は食の最大）、固定のキー（月相のキー、perigee, apogee, lunar-eclipse, solar-eclipse）、名前と詳細: distance=KM（地球の中心から月の中心まで。満月、近地点、遠地点）、supermoon=true|false（360000 km 未満の満月）、月食では kind=penumbral|partial|total、各段階の分数（penumbral=, partial=, total=）と visible=true|false（場所が分かるとき、食の最大にその場所で月が地平線の上にあるか）、日食では kind と、場所が分かるときそこから見える様子。</source>
        <translation>Die nächsten Mondphasen, Erdnähen, Erdfernen, Mond- und Sonnenfinsternisse in zeitlicher Reihenfolge, eines pro Zeile: die Zeit (bei einer Finsternis ihr Maximum), ein fester Schlüssel (die der Phasen, perigee, apogee, lunar-eclipse, solar-eclipse), der Name und Angaben: distance=KM (Erdmittelpunkt bis Mondmittelpunkt, bei Vollmond, Erdnähe und Erdferne), supermoon=true|false (ein Vollmond unter 360000 km), bei Mondfinsternissen kind=penumbral|partial|total, die Minuten jeder ihrer Phasen (penumbral=, partial=, total=) und visible=true|false (der Mond beim Maximum über dem Horizont des Ortes, wenn der Ort bekannt ist), bei Sonnenfinsternissen kind und, wenn der Ort bekannt ist, was dort zu sehen ist.</translation>
    </message>
    <message>
        <source>--events と共に: カレンダープログラム用の iCalendar ファイル（RFC 5545）を出力します。イベントごとに UTC の時刻、名前と詳細。次のように作り、moon.ics をカレンダープログラムに読み込みます:</source>
        <translation>Mit --events: eine iCalendar-Datei (RFC 5545) für Kalenderprogramme, ein Termin je Ereignis mit seiner Zeit in UTC, seinem Namen und seinen Angaben. Wie unten erzeugen und moon.ics dann in das Kalenderprogramm importieren:</translation>
    </message>
    <message>
        <source>現在より後ではなく TIME より後の月相またはイベントを出力します。</source>
        <translation>Die Mondphasen oder Ereignisse nach TIME statt nach jetzt.</translation>
    </message>
    <message>
        <source>出力する数。1から10000まで（既定は月相4、イベント8）。</source>
        <translation>Wie viele, 1 bis 10000 (Vorgabe: 4 Mondphasen, 8 Ereignisse).</translation>
    </message>
    <message>
        <source>同じ内容を JSON で出力します。--age では1つのオブジェクト、--phases と --events ではオブジェクトのリスト。フィールド: &quot;time&quot;（UTC からの時差付きの ISO 8601）、&quot;age&quot;（表示どおり）、&quot;phase&quot;（new-moon, waxing-crescent, first-quarter, waxing-gibbous, full-moon, waning-gibbous, last-quarter, waning-crescent）、&quot;name&quot;、&quot;illumination&quot;（0から1）、&quot;principal&quot;（新月、上弦、満月、下弦の前後でガジェットの絵が白くなるとき true）。月相は &quot;time&quot;、&quot;phase&quot;、&quot;name&quot;、イベントは &quot;time&quot;、&quot;event&quot;、&quot;name&quot; と、上と同じく &quot;distance&quot;、&quot;supermoon&quot;、&quot;kind&quot;、&quot;duration&quot;（分単位の {&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;}）、&quot;visible&quot;。</source>
        <translation>Dasselbe als JSON: für --age ein Objekt, für --phases und --events eine Liste von Objekten. Felder: &quot;time&quot; (ISO 8601 mit UTC-Versatz), &quot;age&quot; (wie angezeigt), &quot;phase&quot; (new-moon, waxing-crescent, first-quarter, waxing-gibbous, full-moon, waning-gibbous, last-quarter, waning-crescent), &quot;name&quot;, &quot;illumination&quot; (0 bis 1) und &quot;principal&quot; (true um Neumond, die Viertel und Vollmond, wenn das Bild des Gadgets weiß wird); eine Phase hat &quot;time&quot;, &quot;phase&quot; und &quot;name&quot;; ein Ereignis hat &quot;time&quot;, &quot;event&quot;, &quot;name&quot; und wie oben &quot;distance&quot;, &quot;supermoon&quot;, &quot;kind&quot;, &quot;duration&quot; ({&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;} in Minuten) und &quot;visible&quot;.</translation>
    </message>
    <message>
        <source>あなたの場所から見た月: 次の月の出、南中（最も高くなるとき。真南または真北）と月の入りの現地時刻、現在の位置（高度と方位）と距離。--json では1つのオブジェクト: &quot;time&quot;、&quot;place&quot;（{&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option、settings または time-zone}、または null）、&quot;altitude&quot; と &quot;azimuth&quot;（度。方位は北から東回り）、&quot;distance&quot;（km、中心から中心まで）、&quot;rise&quot;、&quot;transit&quot;、&quot;set&quot;（UTC からの時差付きの ISO 8601。35日以内にないときは null）。</source>
        <translation>Der Mond von Ihrem Ort aus: der nächste Mondaufgang, die Kulmination (wenn er am höchsten steht, genau im Süden oder Norden) und der Monduntergang in Ortszeit, wo er jetzt steht (Höhe und Himmelsrichtung) und seine Entfernung. Mit --json ein Objekt: &quot;time&quot;, &quot;place&quot; ({&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option, settings oder time-zone} oder null), &quot;altitude&quot; und &quot;azimuth&quot; (Grad, von Nord über Ost), &quot;distance&quot; (km, Mittelpunkt zu Mittelpunkt), &quot;rise&quot;, &quot;transit&quot;, &quot;set&quot; (ISO 8601 mit UTC-Versatz, null, wenn es keinen innerhalb von 35 Tagen gibt).</translation>
    </message>
    <message>
        <source>--sky、--events と waybar の行に使う場所。10進の度で、北と東が正。例: 35.68,139.69 または -33.87,151.21。指定がなければオプションの場所（設定ファイルの Latitude と Longitude）、それもなければタイムゾーンの場所（おおよそ: その主な都市）。</source>
        <translation>Der Ort für --sky, --events und die waybar-Zeile in Dezimalgrad, Nord und Ost positiv, z. B. 35.68,139.69 oder -33.87,151.21. Ohne die Option der Ort aus den Einstellungen (Latitude und Longitude in der Einstellungsdatei), sonst der der Zeitzone (ungefähr: ihre Hauptstadt).</translation>
    </message>
    <message>
        <source>専用の設定ファイル（NAME.ini）、自動起動の項目とロックを持つガジェットを起動します。NAME は1から64文字の英字、数字、- と _ で、- で始まらないもの。上のオプションと共に使うと、場所を読む設定ファイルを選びます。</source>
        <translation>Ein Gadget mit eigener Einstellungsdatei (NAME.ini), eigenem Autostart-Eintrag und eigener Sperre starten; NAME besteht aus 1 bis 64 Buchstaben, Ziffern, - und _ und beginnt nicht mit -. Mit den Optionen oben wählt es die Einstellungsdatei, deren Ort sie verwenden.</translation>
    </message>
    <message>
        <source>このテキストを表示します。</source>
        <translation>Diesen Text anzeigen.</translation>
    </message>
    <message>
        <source>バージョンを表示します。</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>使い方:</source>
        <extracomment>The word before the forms of the command, as manuals of the language write it.</extracomment>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>オプションなしで起動すると、月を表示する小さなウィンドウ（ガジェット）が開きます。次のオプションは答えを出力して終了し、ディスプレイを必要としません。</source>
        <translation>Ohne Optionen startet Qorva das Gadget, ein kleines Fenster, das den Mond zeigt. Die folgenden Optionen geben ihre Antwort aus und beenden sich; sie brauchen keine Anzeige.</translation>
    </message>
    <message>
        <source>TIME は0000年から9999年までの ISO 8601 の日付、または日付と時刻です。例:</source>
        <translation>TIME ist ein Datum oder Datum und Uhrzeit nach ISO 8601 in den Jahren 0000 bis 9999:</translation>
    </message>
    <message>
        <source>Z や時差がなければ現地時刻です。日付だけなら、その日の最初の瞬間（午前0時。時計が午前0時を飛ばす日は時計が進む瞬間）です。JSON では各月相の時刻は秒単位で1つ: --from にその時刻を与えると次の月相から出力します。現地の時差が分単位でないか +-23:59 を超えるとき、JSON の時刻は Z 付きの UTC です。時刻は1600年から2500年まで約1分の精度です。その外では、ΔT によってどれだけずれうるかを標準エラーに出力します。</source>
        <translation>Ohne Z oder Versatz ist es Ortszeit; ein Datum allein ist der erste Augenblick dieses Tages (seine Mitternacht oder, wo die Uhr Mitternacht überspringt, der Augenblick des Sprungs). Im JSON hat jede Phase eine sekundengenaue Zeit: --from mit dieser Zeit listet die nächste. Wo der örtliche Versatz keine ganzen Minuten hat oder jenseits von +-23:59 liegt, sind JSON-Zeiten in UTC mit Z. Die Zeiten sind in den Jahren 1600 bis 2500 auf etwa eine Minute genau; außerhalb sagt ein Hinweis auf stderr, um wie viel deltaT sie verschieben kann.</translation>
    </message>
    <message>
        <source>テキストはガジェットと同じ言語です: 日本語または C のロケールでは日本語、それ以外ではロケールの翻訳、翻訳がなければ英語（LC_ALL、LC_MESSAGES、LANG。ロケールが C でなければ LANGUAGE の一覧が先）。日付、時刻と数はロケールに従います。出力は UTF-8 です。</source>
        <translation>Texte erscheinen in der Sprache des Gadgets: Japanisch unter einem japanischen oder dem C-Gebietsschema, sonst die Übersetzung für das Gebietsschema, Englisch, wenn es keine gibt (LC_ALL, LC_MESSAGES, LANG; die Liste in LANGUAGE zuerst, außer unter C). Datum, Uhrzeit und Zahlen folgen dem Gebietsschema. Die Ausgabe ist UTF-8.</translation>
    </message>
    <message>
        <source>終了ステータス: 0 完了、1 出力を書き込めなかった、2 不正なオプションまたは値。</source>
        <translation>Exit-Status: 0 erledigt, 1 die Ausgabe konnte nicht geschrieben werden, 2 eine ungültige Option oder ein ungültiger Wert.</translation>
    </message>
    <message>
        <source>--instance: &quot;%1&quot; は単純な名前ではありません: 英字、数字、- と _ の64文字までで、- で始まらないもの</source>
        <extracomment>%1 the name given.</extracomment>
        <translation>--instance: &quot;%1&quot; ist kein einfacher Name: Buchstaben, Ziffern, - und _, nicht mit - beginnend, höchstens 64</translation>
    </message>
    <message>
        <source>--instance: 名前が必要です（英字、数字、- と _）</source>
        <translation>--instance: ein Name wird gebraucht (Buchstaben, Ziffern, - und _)</translation>
    </message>
</context>
<context>
    <name>EventCalendar</name>
    <message>
        <source>地球からの距離 %1 km</source>
        <translation>Entfernung von der Erde: %1 km</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>Supermond</translation>
    </message>
    <message>
        <source>半影食の始まり %1</source>
        <translation>Beginn der Halbschattenphase %1</translation>
    </message>
    <message>
        <source>部分食の始まり %1</source>
        <translation>Beginn der partiellen Phase %1</translation>
    </message>
    <message>
        <source>皆既食の始まり %1</source>
        <translation>Beginn der Totalität %1</translation>
    </message>
    <message>
        <source>食の最大 %1</source>
        <translation>Maximum der Finsternis %1</translation>
    </message>
    <message>
        <source>皆既食の終わり %1</source>
        <translation>Ende der Totalität %1</translation>
    </message>
    <message>
        <source>部分食の終わり %1</source>
        <translation>Ende der partiellen Phase %1</translation>
    </message>
    <message>
        <source>半影食の終わり %1</source>
        <translation>Ende der Halbschattenphase %1</translation>
    </message>
    <message>
        <source>この場所から見えます（食の最大に月が地平線の上）</source>
        <translation>Von Ihrem Ort aus sichtbar (der Mond steht beim Maximum über dem Horizont)</translation>
    </message>
    <message>
        <source>この場所からは見えません（食の最大に月が地平線の下）</source>
        <translation>Von Ihrem Ort aus nicht sichtbar (der Mond steht beim Maximum unter dem Horizont)</translation>
    </message>
    <message>
        <source>%1（スーパームーン）</source>
        <translation>%1 (Supermond)</translation>
    </message>
    <message>
        <source>この場所からは見えません（月が太陽にかからないか、太陽が地平線の下）</source>
        <translation>Von diesem Ort aus nicht zu sehen (der Mond verfehlt dort die Sonne, oder die Sonne steht unter dem Horizont)</translation>
    </message>
</context>
<context>
    <name>MoonCalendar</name>
    <message>
        <source>近地点</source>
        <translation>Erdnähe</translation>
    </message>
    <message>
        <source>遠地点</source>
        <translation>Erdferne</translation>
    </message>
    <message>
        <source>半影月食</source>
        <translation>Halbschatten-Mondfinsternis</translation>
    </message>
    <message>
        <source>部分月食</source>
        <translation>Partielle Mondfinsternis</translation>
    </message>
    <message>
        <source>皆既月食</source>
        <translation>Totale Mondfinsternis</translation>
    </message>
    <message numerus="yes">
        <source>%n日後</source>
        <translation>
            <numerusform>in %n Tag</numerusform>
            <numerusform>in %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n時間後</source>
        <translation>
            <numerusform>in %n Stunde</numerusform>
            <numerusform>in %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n分後</source>
        <translation>
            <numerusform>in %n Minute</numerusform>
            <numerusform>in %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>火</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>木</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>土</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>日</source>
        <translation>So</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>1月</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>März</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>April</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>8月</source>
        <translation>August</translation>
    </message>
    <message>
        <source>9月</source>
        <translation>September</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>November</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>%1年%2</source>
        <extracomment>%1 the year, %2 the month&apos;s name</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>Supermond</translation>
    </message>
    <message>
        <source>見える</source>
        <translation>sichtbar</translation>
    </message>
    <message>
        <source>見えない</source>
        <translation>nicht sichtbar</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 月齢 %2</source>
        <extracomment>%1 the date, %2 the Moon&apos;s age</extracomment>
        <translation>%1 Mondalter %2</translation>
    </message>
    <message>
        <source>%2%3日 %1</source>
        <extracomment>%1 the weekday, %2 the month, %3 the day of the month: &quot;Thursday 24 December&quot;</extracomment>
        <translation>%1, %3. %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a day, %2 its events</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>これからの出来事</source>
        <translation>Kommende Ereignisse</translation>
    </message>
    <message>
        <source>前の月</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>次の月</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>前の月 (Page Up)</source>
        <translation>Vorheriger Monat (Bild auf)</translation>
    </message>
    <message>
        <source>次の月 (Page Down)</source>
        <translation>Nächster Monat (Bild ab)</translation>
    </message>
    <message>
        <source>選んだ日</source>
        <translation>Gewählter Tag</translation>
    </message>
    <message>
        <source>★ スーパームーン&#x3000;◐ 月食&#x3000;☀ 日食&#x3000;各日%1の月：白は主な月相の近く、灰色の影は新月の近く</source>
        <extracomment>%1 the evening hour the pictures show</extracomment>
        <translation>★ Supermond  ◐ Mondfinsternis  ☀ Sonnenfinsternis  Mond um %1: weiß nahe einer Hauptphase, grau nahe Neumond</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>  </translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>Mondaufgang %1</translation>
    </message>
    <message>
        <source>月の出なし</source>
        <translation>Kein Mondaufgang</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <comment>after the moonrise and a comma</comment>
        <translation>Monduntergang %1</translation>
    </message>
    <message>
        <source>月の入りなし</source>
        <comment>after the moonrise and a comma</comment>
        <translation>kein Monduntergang</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>Partielle Sonnenfinsternis</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>Ringförmige Sonnenfinsternis</translation>
    </message>
    <message>
        <source>皆既日食</source>
        <translation>Totale Sonnenfinsternis</translation>
    </message>
    <message>
        <source>金環皆既日食</source>
        <translation>Hybride Sonnenfinsternis</translation>
    </message>
    <message>
        <source>ここからは見えない</source>
        <translation>Von hier aus nicht zu sehen</translation>
    </message>
    <message>
        <source>皆既食</source>
        <translation>total</translation>
    </message>
    <message>
        <source>金環食</source>
        <translation>ringförmig</translation>
    </message>
    <message>
        <source>部分食</source>
        <translation>partiell</translation>
    </message>
    <message>
        <source>ここから：%1 %2%、%3〜%4</source>
        <extracomment>%1 the kind of solar eclipse seen from the place, %2 the part of the Sun&apos;s disc covered at most in per cent, %3 and %4 the local times of first and last contact</extracomment>
        <translation>Von hier: %1, %2 %, %3–%4</translation>
    </message>
</context>
<context>
    <name>MoonDetailsWindow</name>
    <message>
        <source>月の情報</source>
        <translation>Monddaten</translation>
    </message>
    <message>
        <source>月齢</source>
        <translation>Mondalter</translation>
    </message>
    <message>
        <source>月相</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>輝面比</source>
        <translation>Beleuchtet</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>MoonPhase</name>
    <message>
        <source>新月</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>上弦前の月</source>
        <translation>Zunehmende Sichel</translation>
    </message>
    <message>
        <source>上弦の月</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <source>満月前の月</source>
        <translation>Zunehmender Mond</translation>
    </message>
    <message>
        <source>満月</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>満月後の月</source>
        <translation>Abnehmender Mond</translation>
    </message>
    <message>
        <source>下弦の月</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <source>下弦後の月</source>
        <translation>Abnehmende Sichel</translation>
    </message>
</context>
<context>
    <name>MoonWindow</name>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>月齢 </source>
        <translation>Mondalter </translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <extracomment>%1 the phase&apos;s name, %2 the lit part in whole per cent.</extracomment>
        <translation>%1, %2 % beleuchtet</translation>
    </message>
    <message>
        <source>%1 %2（%3）</source>
        <extracomment>%1 the principal phase, %2 its local date and time, %3 how long until it.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>月、月齢 %1日、%2、輝面 %3%</source>
        <extracomment>What a screen reader says for the gadget: %1 the age in days, %2 the phase&apos;s name, %3 the lit part in whole per cent.</extracomment>
        <translation>Mond, Alter %1 Tage, %2, %3 % beleuchtet</translation>
    </message>
    <message>
        <source>オプション(&amp;O)...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>月の情報(&amp;I)...</source>
        <translation>&amp;Monddaten...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>&amp;Hilfe...</translation>
    </message>
    <message>
        <source>スタートアップに登録(&amp;R)</source>
        <translation>Beim Anmelden &amp;starten</translation>
    </message>
    <message>
        <source>スタートアップの解除(&amp;D)</source>
        <translation>Beim Anmelden nicht sta&amp;rten</translation>
    </message>
    <message>
        <source>Qorvaについて(&amp;A)...</source>
        <translation>&amp;Über Qorva...</translation>
    </message>
    <message>
        <source>南半球から見る(&amp;S)</source>
        <translation>Von der Südhalb&amp;kugel aus</translation>
    </message>
    <message>
        <source>見たままの向き(&amp;V)</source>
        <translation>&amp;Wie von hier gesehen</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Qorva を終了します</source>
        <translation>Qorva wird beendet.</translation>
    </message>
    <message>
        <source>Qorva のデータファイルではありません</source>
        <translation>Dies ist keine Qorva-Datendatei.</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation>Die Hilfedatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>ヘルプファイルを開けませんでした。</source>
        <translation>Die Hilfedatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>コンピュータ起動時にQorvaを自動起動するようにしますか？</source>
        <translation>Qorva beim Anmelden automatisch starten?</translation>
    </message>
    <message>
        <source>スタートアップに登録できませんでした。</source>
        <translation>Qorva konnte nicht für den Start beim Anmelden eingetragen werden.</translation>
    </message>
    <message>
        <source>コンピュータ起動時のQorvaの自動起動を削除しますか？</source>
        <translation>Qorva nicht mehr automatisch beim Anmelden starten?</translation>
    </message>
    <message>
        <source>Qorva Version %1</source>
        <extracomment>%1 the version number.</extracomment>
        <translation>Qorva Version %1</translation>
    </message>
    <message>
        <source>場所(&amp;P)...</source>
        <translation>Or&amp;t...</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>満月(&amp;F)</source>
        <translation>&amp;Vollmond</translation>
    </message>
    <message>
        <source>新月(&amp;N)</source>
        <translation>&amp;Neumond</translation>
    </message>
    <message>
        <source>上弦と下弦(&amp;Q)</source>
        <translation>&amp;Erstes und letztes Viertel</translation>
    </message>
    <message>
        <source>スーパームーン(&amp;S)</source>
        <translation>&amp;Supermond</translation>
    </message>
    <message>
        <source>この場所から見える月食(&amp;E)</source>
        <translation>Mond&amp;finsternis, hier sichtbar</translation>
    </message>
    <message>
        <source>月の出(&amp;R)</source>
        <translation>Mond&amp;aufgang</translation>
    </message>
    <message>
        <source>1時間後に%1が始まります</source>
        <translation>%1 beginnt in einer Stunde</translation>
    </message>
    <message>
        <source>月の出</source>
        <translation>Mondaufgang</translation>
    </message>
    <message>
        <source>%1から昇ります</source>
        <translation>Geht im %1 auf</translation>
    </message>
    <message>
        <source>お知らせ(&amp;N)</source>
        <translation>Be&amp;nachrichtigen</translation>
    </message>
    <message>
        <source>カレンダーに書き出す(&amp;C)...</source>
        <translation>In Kalender e&amp;xportieren...</translation>
    </message>
    <message>
        <source>カレンダーに書き出す</source>
        <translation>In Kalender exportieren</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>カレンダーを書き出せませんでした。</source>
        <translation>Der Kalender konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>この場所から見える日食(&amp;O)</source>
        <translation>S&amp;onnenfinsternis, hier sichtbar</translation>
    </message>
    <message>
        <source>1時間後にこの場所で日食が始まります</source>
        <translation>Hier beginnt in einer Stunde eine Sonnenfinsternis</translation>
    </message>
    <message>
        <source>この場所で日食が始まります</source>
        <translation>Hier beginnt jetzt eine Sonnenfinsternis</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 the version number</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>フォント名:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>月齢を表示する(&amp;A)</source>
        <translation>Mond&amp;alter anzeigen</translation>
    </message>
    <message>
        <source>高さ(&amp;H):</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>最前面表示を行う(&amp;T)</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>背景(&amp;W)</source>
        <translation>&amp;Fenster:</translation>
    </message>
    <message>
        <source>文字(&amp;X)</source>
        <translation>Te&amp;xt:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>Abb&amp;rechen</translation>
    </message>
</context>
<context>
    <name>PlaceDialog</name>
    <message>
        <source>場所</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>絞り込み(&amp;F):</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>場所の一覧(&amp;L):</source>
        <translation>Orts&amp;liste:</translation>
    </message>
    <message>
        <source>タイムゾーンの表 %1 を読めないため、一覧は空です。</source>
        <translation>Die Liste ist leer: Die Zeitzonentabelle %1 lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>緯度(&amp;A):</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>経度(&amp;G):</source>
        <translation>Län&amp;ge:</translation>
    </message>
    <message>
        <source>度で、北緯と東経は正、南緯と西経は負の数。両方空ならタイムゾーンの場所。</source>
        <translation>Grad: Nord und Ost positiv, Süd und West negativ. Beide leer: der Ort der Zeitzone.</translation>
    </message>
    <message>
        <source>タイムゾーンの場所(&amp;T)</source>
        <translation>Aus der &amp;Zeitzone</translation>
    </message>
    <message>
        <source>システムのタイムゾーンが決まっていないため、その場所は分かりません。</source>
        <translation>Das System nennt keine Zeitzone, daher gibt es keinen Ort daraus.</translation>
    </message>
    <message>
        <source>タイムゾーン %1 には都市がないため、その場所は分かりません。</source>
        <translation>Die Zeitzone %1 hat keine Stadt, daher gibt es keinen Ort daraus.</translation>
    </message>
    <message>
        <source>数として読めません（小数点は「%1」）</source>
        <translation>Keine Zahl (das Dezimalzeichen ist „%1“)</translation>
    </message>
    <message>
        <source>緯度は %1〜%2 です</source>
        <translation>Die Breite muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <source>経度は %1〜%2 です</source>
        <translation>Die Länge muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <source>南緯 %1°</source>
        <translation>%1° S</translation>
    </message>
    <message>
        <source>北緯 %1°</source>
        <translation>%1° N</translation>
    </message>
    <message>
        <source>西経 %1°</source>
        <translation>%1° W</translation>
    </message>
    <message>
        <source>東経 %1°</source>
        <translation>%1° O</translation>
    </message>
    <message>
        <source>緯度も入れるか、両方を空にしてください</source>
        <translation>Geben Sie auch die Breite ein oder lassen Sie beide leer</translation>
    </message>
    <message>
        <source>経度も入れるか、両方を空にしてください</source>
        <translation>Geben Sie auch die Länge ein oder lassen Sie beide leer</translation>
    </message>
    <message>
        <source>%1（概略）、タイムゾーン %2 から</source>
        <extracomment>%1 the city as written (&quot;Tokyo&quot;), %2 the time zone&apos;s ID (&quot;Asia/Tokyo&quot;)</extracomment>
        <translation>%1 (ungefähr), aus der Zeitzone %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a city and the region of its time zone</comment>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>月の満ち欠けと月齢を表示します</source>
        <translation>Zeigt Mondphase und Mondalter</translation>
    </message>
</context>
<context>
    <name>SkySection</name>
    <message>
        <source>北</source>
        <translation>N</translation>
    </message>
    <message>
        <source>北北東</source>
        <translation>NNO</translation>
    </message>
    <message>
        <source>北東</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>東北東</source>
        <translation>ONO</translation>
    </message>
    <message>
        <source>東</source>
        <translation>O</translation>
    </message>
    <message>
        <source>東南東</source>
        <translation>OSO</translation>
    </message>
    <message>
        <source>南東</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>南南東</source>
        <translation>SSO</translation>
    </message>
    <message>
        <source>南</source>
        <translation>S</translation>
    </message>
    <message>
        <source>南南西</source>
        <translation>SSW</translation>
    </message>
    <message>
        <source>南西</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>西南西</source>
        <translation>WSW</translation>
    </message>
    <message>
        <source>西</source>
        <translation>W</translation>
    </message>
    <message>
        <source>西北西</source>
        <translation>WNW</translation>
    </message>
    <message>
        <source>北西</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>北北西</source>
        <translation>NNW</translation>
    </message>
    <message>
        <source>北緯%1° 東経%2°</source>
        <translation>%1° N, %2° O</translation>
    </message>
    <message>
        <source>北緯%1° 西経%2°</source>
        <translation>%1° N, %2° W</translation>
    </message>
    <message>
        <source>南緯%1° 東経%2°</source>
        <translation>%1° S, %2° O</translation>
    </message>
    <message>
        <source>南緯%1° 西経%2°</source>
        <translation>%1° S, %2° W</translation>
    </message>
    <message>
        <source>出ている、高度%1° %2</source>
        <translation>am Himmel, %1° %2</translation>
    </message>
    <message>
        <source>地平線の下</source>
        <translation>unter dem Horizont</translation>
    </message>
    <message>
        <source>（タイムゾーンからの推定）</source>
        <translation> (aus der Zeitzone geschätzt)</translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>Aufgang %1</translation>
    </message>
    <message>
        <source>南中 %1</source>
        <translation>Kulmination %1</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <translation>Untergang %1</translation>
    </message>
    <message>
        <source>一日中出ている</source>
        <translation>Den ganzen Tag über dem Horizont</translation>
    </message>
    <message>
        <source>一日中地平線の下</source>
        <translation>Den ganzen Tag unter dem Horizont</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>月の絵: %1、輝面比%2%</source>
        <translation>Bild des Mondes: %1, %2 % beleuchtet</translation>
    </message>
    <message>
        <source>、この場所から見た向き</source>
        <translation>, ausgerichtet wie von hier gesehen</translation>
    </message>
    <message>
        <source>、南半球から見た向き</source>
        <translation>, wie von der Südhalbkugel gesehen</translation>
    </message>
    <message>
        <source>この場所から見た月</source>
        <translation>Der Mond von Ihrem Ort aus</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>明日</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>現在</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>月の出と月の入り、月の位置は、メニューの「場所...」で場所を決めると出ます。</source>
        <translation>Mondaufgang, Monduntergang und der Stand des Mondes erscheinen hier, sobald Sie Ihren Ort mit „Ort...“ im Menü festlegen.</translation>
    </message>
</context>
<context>
    <name>SolarEclipse</name>
    <message>
        <source>皆既日食</source>
        <translation>Totale Sonnenfinsternis</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>Ringförmige Sonnenfinsternis</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>Partielle Sonnenfinsternis</translation>
    </message>
    <message>
        <source>%1、太陽の%2%が隠れる</source>
        <extracomment>%1 the kind of eclipse seen, %2 the part of the Sun&apos;s disc covered at most, in per cent</extracomment>
        <translation>%1, %2 % der Sonne bedeckt</translation>
    </message>
    <message>
        <source>始め %1（太陽の高度 %2°）</source>
        <extracomment>%1 the first contact&apos;s time, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>Beginn %1 (Sonne bei %2°)</translation>
    </message>
    <message>
        <source>皆既 %1〜%2</source>
        <extracomment>%1 and %2 the times the Moon covers the whole Sun from and to</extracomment>
        <translation>Totalität %1–%2</translation>
    </message>
    <message>
        <source>金環 %1〜%2</source>
        <translation>ringförmige Phase %1–%2</translation>
    </message>
    <message>
        <source>最大 %1（%2°）</source>
        <extracomment>%1 the time of the greatest eclipse seen, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>Maximum %1 (%2°)</translation>
    </message>
    <message>
        <source>終わり %1（%2°）</source>
        <extracomment>%1 the last contact&apos;s time, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>Ende %1 (%2°)</translation>
    </message>
    <message>
        <source>日出帯食</source>
        <translation>bei Sonnenaufgang</translation>
    </message>
    <message>
        <source>日没帯食</source>
        <translation>bei Sonnenuntergang</translation>
    </message>
    <message>
        <source>：</source>
        <extracomment>between the kind and the stages of a solar eclipse seen</extracomment>
        <translation>: </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>太陽を直接見ないこと。必ず日食グラスなど専用のフィルターを使う。</source>
        <translation>Nie ohne geeignete Finsternisbrille oder Sonnenfilter in die Sonne schauen.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 で既に動いています</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>läuft bereits mit %1</translation>
    </message>
    <message>
        <source>%1 で既に動いています。前面に出しました</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>läuft bereits mit %1; in den Vordergrund geholt</translation>
    </message>
    <message>
        <source>%1 で既に動いていますが、どこで動いているかは %2 にもシステムのロックの表にも書かれていません</source>
        <extracomment>%1 the settings file, %2 the lock file.</extracomment>
        <translation>läuft bereits mit %1, aber weder %2 noch die Sperrtabelle des Systems sagt, wo</translation>
    </message>
    <message>
        <source>%1 で既に動いています（ディスプレイ %2）</source>
        <extracomment>%1 the settings file, %2 the display the running gadget is on.</extracomment>
        <translation>läuft bereits mit %1 auf dem Display %2</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; を無視します: 倍率は0より大きく%3以下の数でなければなりません</source>
        <extracomment>%1 the variable&apos;s name, %2 its value, %3 the largest factor (8).</extracomment>
        <translation>%1=&quot;%2&quot; wird nicht beachtet: ein Skalierungsfaktor muss eine Zahl über 0 und höchstens %3 sein</translation>
    </message>
    <message>
        <source>このガジェットが動いている場所を書き留められません（%1）。2回目の起動ではシステムのロックの表から探します</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>es lässt sich nicht vermerken, wo dieses Gadget läuft (%1); ein zweiter Start sucht es in der Sperrtabelle des Systems</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（&quot;%1&quot; を開けません）。DISPLAY と X サーバーが動いているかを確かめてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY).</extracomment>
        <translation>kein X-Display, auf dem das Gadget erscheinen kann („%1“ lässt sich nicht öffnen); prüfen Sie DISPLAY und ob der X-Server läuft</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（DISPLAY が設定されていません）。デスクトップのセッションから起動してください</source>
        <translation>kein X-Display, auf dem das Gadget erscheinen kann (DISPLAY ist nicht gesetzt); starten Sie es aus einer Desktop-Sitzung</translation>
    </message>
    <message>
        <source>ディスプレイ &quot;%1&quot; は1ピクセルあたり%2ビットです。ウィンドウは15ビット以上でしか描けないため、ガジェットは空白のままになります。X サーバーを1ピクセルあたり16ビットか24ビットで動かしてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY), %2 its bits per pixel.</extracomment>
        <translation>das Display „%1“ hat %2 Bit pro Pixel; Fenster lassen sich erst ab 15 Bit zeichnen, das Gadget bliebe also leer. Starten Sie den X-Server mit 16 oder 24 Bit pro Pixel</translation>
    </message>
    <message>
        <source>他のガジェットが %1 を使っていないことを確かめられません（ロックなし: %2）。このまま起動します</source>
        <extracomment>%1 the settings file, %2 why it could not be locked.</extracomment>
        <translation>es lässt sich nicht sicherstellen, dass kein anderes Gadget %1 verwendet (keine Sperre: %2); es startet trotzdem</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>翻訳ファイル %1 を読めません。正しい .qm ファイルではありません</source>
        <extracomment>%1 the file&apos;s path.</extracomment>
        <translation>die Übersetzung %1 kann nicht gelesen werden; sie ist keine gültige .qm-Datei</translation>
    </message>
</context>
</TS>
