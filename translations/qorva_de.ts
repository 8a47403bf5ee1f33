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
        <translation>Monduntergang %1</translation>
    </message>
    <message>
        <source>月の入りなし</source>
        <translation>Kein Monduntergang</translation>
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
        <source>%1 の都市の場所（概略）</source>
        <translation>Die Stadt von %1 (ungefähr)</translation>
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
</TS>
