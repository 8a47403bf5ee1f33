<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ja">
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
Lever de la Lune %1, coucher %2</translation>
    </message>
    <message>
        <source> (設定)</source>
        <translation> (réglages)</translation>
    </message>
    <message>
        <source> (タイムゾーンからの推定)</source>
        <translation> (d&apos;après le fuseau horaire, approximatif)</translation>
    </message>
    <message>
        <source>場所が分からないため、月の出・月の入りと方角は出せません。
--place 緯度,経度 で指定するか、オプションの「場所」で設定してください。
</source>
        <translation>Aucun lieu n&apos;est connu : ni lever, ni coucher, ni direction.
Indiquez-en un avec --place LAT,LON ou réglez-le sous « Lieu » dans les options.
</translation>
    </message>
    <message>
        <source>地球からの距離: %1 km</source>
        <translation>Distance : %1 km</translation>
    </message>
    <message>
        <source>場所: %1</source>
        <translation>Lieu : %1</translation>
    </message>
    <message>
        <source>35日以内になし</source>
        <translation>aucun dans les 35 jours</translation>
    </message>
    <message>
        <source>月の出: %1</source>
        <translation>Lever de la Lune : %1</translation>
    </message>
    <message>
        <source>南中: %1</source>
        <translation>Passage au méridien : %1</translation>
    </message>
    <message>
        <source>月の入り: %1</source>
        <translation>Coucher de la Lune : %1</translation>
    </message>
    <message>
        <source>現在: %1</source>
        <translation>Maintenant : %1</translation>
    </message>
    <message numerus="yes">
        <source>1600年より前と2500年より後の時刻は、地球の自転の遅れ（ΔT）が確かでないため、少なくとも%n分ずれることがあります</source>
        <extracomment>%n the minutes deltaT may move the times by (a lower bound after 2500).</extracomment>
        <translation>
            <numerusform>les heures avant 1600 et après 2500 sont incertaines d&apos;au moins %n minute : le ralentissement de la rotation de la Terre (ΔT) n&apos;est pas mieux connu</numerusform>
            <numerusform>les heures avant 1600 et après 2500 sont incertaines d&apos;au moins %n minutes : le ralentissement de la rotation de la Terre (ΔT) n&apos;est pas mieux connu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 の値がありません（ツールキットのオプションで、ガジェットの起動用です）</source>
        <extracomment>%1 the option as given (&quot;-session&quot;).</extracomment>
        <translation>%1 n&apos;a pas de valeur (une option de la boîte à outils, pour lancer le gadget)</translation>
    </message>
    <message>
        <source>%1 はツールキットのオプションで、ガジェットの起動用です。単独か、ほかのツールキットのオプションと共に使い、--age、--phases などとは使えません</source>
        <extracomment>%1 the option as given (&quot;-display&quot;).</extracomment>
        <translation>%1 est une option de la boîte à outils, pour lancer le gadget&#xa0;: donnez-la seule ou avec d&apos;autres options de la boîte à outils, pas avec --age, --phases ou les autres</translation>
    </message>
    <message>
        <source>現在</source>
        <comment>after now</comment>
        <extracomment>What follows &quot;after&quot; in &quot;the phases after now&quot;: the present instant.</extracomment>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は0000年より前になります</source>
        <extracomment>%1 the option, %2 the instant: &quot;2026-01-01&quot; quoted, or &quot;now&quot;.</extracomment>
        <translation>%1: les phases après %2 tombent avant l&apos;an 0000</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は9999年より後になります</source>
        <translation>%1: les phases après %2 tombent après l&apos;an 9999</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは0000年より前になります</source>
        <translation>%1: les événements après %2 tombent avant l&apos;an 0000</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは9999年より後になります</source>
        <translation>%1: les événements après %2 tombent après l&apos;an 9999</translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件のイベントは9999年を越えます</source>
        <extracomment>%n how many were asked for, %1 the instant they follow (&quot;2026-01-01&quot; quoted, or now).</extracomment>
        <translation>
            <numerusform>--count: %n événement après %1 dépasse l&apos;an 9999</numerusform>
            <numerusform>--count: %n événements après %1 dépassent l&apos;an 9999</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件の月相は9999年を越えます</source>
        <translation>
            <numerusform>--count: %n phase après %1 dépasse l&apos;an 9999</numerusform>
            <numerusform>--count: %n phases après %1 dépassent l&apos;an 9999</numerusform>
        </translation>
    </message>
    <message>
        <source>詳しくは &apos;qorva --help&apos; を見てください。</source>
        <translation>Essayez «&#xa0;qorva --help&#xa0;».</translation>
    </message>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <extracomment>%1 the option&apos;s name without its dashes.</extracomment>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; の後に値がありません</source>
        <extracomment>%1 the option as given (&quot;--at&quot;).</extracomment>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; に値は付けられません</source>
        <extracomment>%1 the option as given (&quot;--age&quot;), which takes no value.</extracomment>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>年が0000から9999の外です</source>
        <translation>l&apos;année est hors de 0000 à 9999</translation>
    </message>
    <message>
        <source>%1月はありません</source>
        <extracomment>%1 the month as given, two digits.</extracomment>
        <translation>le mois %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1日はありません: %2は%3日までです</source>
        <extracomment>%1 the day as given, two digits; %2 the year and month (&quot;2026-02&quot;); %3 its days.</extracomment>
        <translation>le jour %1 n&apos;existe pas&#xa0;: %2 a %3 jours</translation>
    </message>
    <message>
        <source>%1時は範囲外です（00-23）</source>
        <extracomment>%1 the hour as given, two digits.</extracomment>
        <translation>l&apos;heure %1 est hors limites (00-23)</translation>
    </message>
    <message>
        <source>%1分は範囲外です（00-59）</source>
        <extracomment>%1 the minute as given, two digits.</extracomment>
        <translation>la minute %1 est hors limites (00-59)</translation>
    </message>
    <message>
        <source>%1秒は範囲外です（00-59）</source>
        <extracomment>%1 the second as given, two digits.</extracomment>
        <translation>la seconde %1 est hors limites (00-59)</translation>
    </message>
    <message>
        <source>UTC からの時差が範囲外です（-23:59 から +23:59）</source>
        <translation>décalage UTC hors limites (-23:59 à +23:59)</translation>
    </message>
    <message>
        <source>末尾に余分な %1 があります</source>
        <extracomment>%1 what is left over after the time, quoted.</extracomment>
        <translation>%1 inattendu à la fin</translation>
    </message>
    <message>
        <source>UTC からの時差がなく、現地の時差も分かりません</source>
        <translation>aucun décalage UTC donné, et le décalage local est inconnu</translation>
    </message>
    <message>
        <source>その現地時刻はありません（時計がそこを飛ばします）</source>
        <translation>cette heure locale n&apos;existe pas (l&apos;horloge la saute)</translation>
    </message>
    <message>
        <source>2026-12-24 のような日付か、2026-12-24T14:28:07 のような日付と時刻の後に Z、+09:00 または何も付けない形（現地時刻）が必要です</source>
        <translation>attendu&#xa0;: une date comme 2026-12-24, ou une date et une heure comme 2026-12-24T14:28:07 suivies de Z, +09:00 ou rien pour l&apos;heure locale</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option, %2 its value.</extracomment>
        <translation>%1: &quot;%2&quot; tombe hors des années 0000 à 9999 dans le fuseau horaire local</translation>
    </message>
    <message>
        <source>%1: 現在は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option (--age or --sky), when the clock&apos;s now is outside the years.</extracomment>
        <translation>%1: maintenant tombe hors des années 0000 à 9999 dans le fuseau horaire local</translation>
    </message>
    <message>
        <source>%1 が2回以上指定されています</source>
        <extracomment>%1 the option (&quot;--at&quot;).</extracomment>
        <translation>%1 est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>--place: &quot;%1&quot; は LAT,LON の形ではありません: 小数点にピリオドを使う2つの数で、緯度は -90 から 90、経度は -180 から 180（北と東が正）</source>
        <extracomment>%1 the value given. LAT,LON is the form of the value, as --help names it.</extracomment>
        <translation>--place: &quot;%1&quot; n&apos;est pas LAT,LON&#xa0;: deux nombres avec un point décimal, latitude de -90 à 90 et longitude de -180 à 180 (nord et est positifs)</translation>
    </message>
    <message>
        <source>--at: 次の月の出、南中または月の入りは9999年より後です</source>
        <translation>--at: le prochain lever, passage au méridien ou coucher de la Lune tombe après l&apos;an 9999</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は %2 から %3 までの整数ではありません</source>
        <extracomment>%1 the value given, %2 and %3 the smallest and largest count.</extracomment>
        <translation>&quot;%1&quot; n&apos;est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>余分な引数 &quot;%1&quot;</source>
        <extracomment>%1 the argument, which is not an option.</extracomment>
        <translation>argument inattendu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--age、--phases、--events、--sky は同時に使えません</source>
        <translation>--age, --phases, --events et --sky ne peuvent pas être utilisées ensemble</translation>
    </message>
    <message>
        <source>--json、--at、--from、--count、--place と --format は --age、--phases、--events または --sky と共に使います</source>
        <translation>--json, --at, --from, --count, --place et --format vont avec --age, --phases, --events ou --sky</translation>
    </message>
    <message>
        <source>--from と --count は --phases と --events に使います（--age と --sky には --at）</source>
        <translation>--from et --count vont avec --phases et --events (pour --age et --sky, utilisez --at)</translation>
    </message>
    <message>
        <source>--at は --age と --sky に使います（--phases と --events には --from）</source>
        <translation>--at va avec --age et --sky (pour --phases et --events, utilisez --from)</translation>
    </message>
    <message>
        <source>--place は --sky、--events と --age --format waybar に使います</source>
        <translation>--place va avec --sky, --events et --age --format waybar</translation>
    </message>
    <message>
        <source>--format は --age（waybar）と --events（ics）に使います</source>
        <translation>--format va avec --age (waybar) et --events (ics)</translation>
    </message>
    <message>
        <source>--format と --json は同時に使えません</source>
        <translation>--format et --json ne peuvent pas être utilisées ensemble</translation>
    </message>
    <message>
        <source>--format: &quot;%1&quot; は使える形式ではありません（%2）</source>
        <extracomment>%1 the value given, %2 the one format that goes there.</extracomment>
        <translation>--format: &quot;%1&quot; n&apos;est pas un format connu (%2)</translation>
    </message>
    <message>
        <source>--format: %1 より後の次の主な月相、月の出または月の入りは9999年より後です</source>
        <extracomment>%1 the instant: &quot;2026-01-01&quot; quoted, or now.</extracomment>
        <translation>--format: la prochaine phase principale, le lever ou le coucher de la Lune après %1 tombe après l&apos;an 9999</translation>
    </message>
    <message>
        <source>出力を書き込めません: %1</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>impossible d&apos;écrire la sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>書き込みエラー</source>
        <translation>erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>現在の月齢を1行で出力します。ガジェットと同じ小数2桁の月齢（日）、月相の名前、月面の輝いている部分の割合（%）。例:</source>
        <translation>L&apos;âge de la Lune maintenant, sur une ligne&#xa0;: l&apos;âge en jours avec deux décimales (comme le gadget l&apos;affiche), le nom de la phase et la partie éclairée du disque en pour cent, par exemple</translation>
    </message>
    <message>
        <source>現在ではなく TIME の時点の月齢（または空）を出力します。</source>
        <translation>L&apos;âge (ou le ciel) à TIME au lieu de maintenant.</translation>
    </message>
    <message>
        <source>--age と共に: waybar のカスタムモジュール用の JSON を1行出力します。&quot;text&quot;（月齢）、&quot;alt&quot; と &quot;class&quot;（月相のキー）、&quot;percentage&quot;（輝いている割合 %）、&quot;tooltip&quot;（名前、次の主な月相とそれまでの時間、場所が分かれば月の出と月の入り）。</source>
        <translation>Avec --age&#xa0;: une ligne JSON pour un module personnalisé de waybar&#xa0;: &quot;text&quot; (l&apos;âge), &quot;alt&quot; et &quot;class&quot; (la clé de la phase), &quot;percentage&quot; (pour cent éclairé) et &quot;tooltip&quot; (le nom, la prochaine phase principale et le temps qui reste jusqu&apos;à elle, et le lever et le coucher de la Lune quand le lieu est connu).</translation>
    </message>
    <message>
        <source>次の主な月相を1行に1つずつ出力します。ロケールの短い形式による現地の日付と時刻、固定のキー（new-moon, first-quarter, full-moon, last-quarter）、名前。例:</source>
        <translation>Les prochaines phases principales, une par ligne&#xa0;: la date et l&apos;heure locales au format court de la locale, une clé fixe (new-moon, first-quarter, full-moon, last-quarter) et le nom, par exemple</translation>
    </message>
    <message>
        <source>次の月相、近地点、遠地点、月食と日食を時刻の順に1行に1つずつ出力します。時刻（食は食の最大）、固定のキー（月相のキー、perigee, apogee, lunar-eclipse, solar-eclipse）、名前と詳細: distance=KM（地球の中心から月の中心まで。満月、近地点、遠地点）、supermoon=true|false（360000 km 未満の満月）、月食では kind=penumbral|partial|total、各段階の分数（penumbral=, partial=, total=）と visible=true|false（場所が分かるとき、食の最大にその場所で月が地平線の上にあるか）、日食では kind と、場所が分かるときそこから見える様子。</source>
        <translation>Les prochaines phases, périgées, apogées, éclipses de Lune et de Soleil dans l&apos;ordre chronologique, un par ligne&#xa0;: l&apos;heure (pour une éclipse son maximum), une clé fixe (les clés des phases, perigee, apogee, lunar-eclipse, solar-eclipse), le nom et des détails&#xa0;: distance=KM (du centre de la Terre à celui de la Lune, aux pleines lunes, périgées et apogées), supermoon=true|false (une pleine lune à moins de 360000 km), pour les éclipses de Lune kind=penumbral|partial|total, les minutes de chacune de ses phases (penumbral=, partial=, total=) et visible=true|false (la Lune au-dessus de l&apos;horizon du lieu au maximum, quand le lieu est connu), pour les éclipses de Soleil kind et, quand le lieu est connu, ce qu&apos;on en voit.</translation>
    </message>
    <message>
        <source>--events と共に: カレンダープログラム用の iCalendar ファイル（RFC 5545）を出力します。イベントごとに UTC の時刻、名前と詳細。次のように作り、moon.ics をカレンダープログラムに読み込みます:</source>
        <translation>Avec --events&#xa0;: un fichier iCalendar (RFC 5545) pour les agendas, un événement chacun avec son heure en UTC, son nom et ses détails. Créez-le comme ci-dessous, puis importez moon.ics dans l&apos;agenda&#xa0;:</translation>
    </message>
    <message>
        <source>現在より後ではなく TIME より後の月相またはイベントを出力します。</source>
        <translation>Les phases ou les événements après TIME au lieu d&apos;après maintenant.</translation>
    </message>
    <message>
        <source>出力する数。1から10000まで（既定は月相4、イベント8）。</source>
        <translation>Combien, de 1 à 10000 (par défaut 4 phases, 8 événements).</translation>
    </message>
    <message>
        <source>同じ内容を JSON で出力します。--age では1つのオブジェクト、--phases と --events ではオブジェクトのリスト。フィールド: &quot;time&quot;（UTC からの時差付きの ISO 8601）、&quot;age&quot;（表示どおり）、&quot;phase&quot;（new-moon, waxing-crescent, first-quarter, waxing-gibbous, full-moon, waning-gibbous, last-quarter, waning-crescent）、&quot;name&quot;、&quot;illumination&quot;（0から1）、&quot;principal&quot;（新月、上弦、満月、下弦の前後でガジェットの絵が白くなるとき true）。月相は &quot;time&quot;、&quot;phase&quot;、&quot;name&quot;、イベントは &quot;time&quot;、&quot;event&quot;、&quot;name&quot; と、上と同じく &quot;distance&quot;、&quot;supermoon&quot;、&quot;kind&quot;、&quot;duration&quot;（分単位の {&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;}）、&quot;visible&quot;。</source>
        <translation>La même chose en JSON&#xa0;: pour --age un objet, pour --phases et --events une liste d&apos;objets. Champs&#xa0;: &quot;time&quot; (ISO 8601 avec le décalage UTC), &quot;age&quot; (tel qu&apos;affiché), &quot;phase&quot; (new-moon, waxing-crescent, first-quarter, waxing-gibbous, full-moon, waning-gibbous, last-quarter, waning-crescent), &quot;name&quot;, &quot;illumination&quot; (0 à 1) et &quot;principal&quot; (true autour de la nouvelle lune, des quartiers et de la pleine lune, quand l&apos;image du gadget devient blanche)&#xa0;; une phase a &quot;time&quot;, &quot;phase&quot; et &quot;name&quot;&#xa0;; un événement a &quot;time&quot;, &quot;event&quot;, &quot;name&quot; et comme ci-dessus &quot;distance&quot;, &quot;supermoon&quot;, &quot;kind&quot;, &quot;duration&quot; ({&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;} en minutes) et &quot;visible&quot;.</translation>
    </message>
    <message>
        <source>あなたの場所から見た月: 次の月の出、南中（最も高くなるとき。真南または真北）と月の入りの現地時刻、現在の位置（高度と方位）と距離。--json では1つのオブジェクト: &quot;time&quot;、&quot;place&quot;（{&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option、settings または time-zone}、または null）、&quot;altitude&quot; と &quot;azimuth&quot;（度。方位は北から東回り）、&quot;distance&quot;（km、中心から中心まで）、&quot;rise&quot;、&quot;transit&quot;、&quot;set&quot;（UTC からの時差付きの ISO 8601。35日以内にないときは null）。</source>
        <translation>La Lune vue de votre lieu&#xa0;: le prochain lever, passage au méridien (quand elle est au plus haut, plein sud ou plein nord) et coucher en heure locale, sa position actuelle (hauteur et direction) et sa distance. Avec --json un objet&#xa0;: &quot;time&quot;, &quot;place&quot; ({&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option, settings ou time-zone}, ou null), &quot;altitude&quot; et &quot;azimuth&quot; (degrés, du nord vers l&apos;est), &quot;distance&quot; (km, de centre à centre), &quot;rise&quot;, &quot;transit&quot;, &quot;set&quot; (ISO 8601 avec le décalage UTC, null s&apos;il n&apos;y en a pas dans les 35 jours).</translation>
    </message>
    <message>
        <source>--sky、--events と waybar の行に使う場所。10進の度で、北と東が正。例: 35.68,139.69 または -33.87,151.21。指定がなければオプションの場所（設定ファイルの Latitude と Longitude）、それもなければタイムゾーンの場所（おおよそ: その主な都市）。</source>
        <translation>Le lieu pour --sky, --events et la ligne waybar en degrés décimaux, nord et est positifs, par exemple 35.68,139.69 ou -33.87,151.21. Sans elle, le lieu des options (Latitude et Longitude dans le fichier de configuration), sinon celui du fuseau horaire (approximatif&#xa0;: sa ville principale).</translation>
    </message>
    <message>
        <source>専用の設定ファイル（NAME.ini）、自動起動の項目とロックを持つガジェットを起動します。NAME は1から64文字の英字、数字、- と _ で、- で始まらないもの。上のオプションと共に使うと、場所を読む設定ファイルを選びます。</source>
        <translation>Lance un gadget avec son propre fichier de configuration (NAME.ini), sa propre entrée de démarrage automatique et son propre verrou&#xa0;; NAME compte 1 à 64 lettres, chiffres, - et _, sans commencer par -. Avec les options ci-dessus, il choisit le fichier de configuration dont elles prennent le lieu.</translation>
    </message>
    <message>
        <source>このテキストを表示します。</source>
        <translation>Affiche ce texte.</translation>
    </message>
    <message>
        <source>バージョンを表示します。</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>使い方:</source>
        <extracomment>The word before the forms of the command, as manuals of the language write it.</extracomment>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>オプションなしで起動すると、月を表示する小さなウィンドウ（ガジェット）が開きます。次のオプションは答えを出力して終了し、ディスプレイを必要としません。</source>
        <translation>Sans option, Qorva lance le gadget, une petite fenêtre qui montre la Lune. Les options ci-dessous affichent leur réponse et quittent&#xa0;; elles n&apos;ont pas besoin d&apos;affichage graphique.</translation>
    </message>
    <message>
        <source>TIME は0000年から9999年までの ISO 8601 の日付、または日付と時刻です。例:</source>
        <translation>TIME est une date ou une date et une heure ISO 8601 dans les années 0000 à 9999&#xa0;:</translation>
    </message>
    <message>
        <source>Z や時差がなければ現地時刻です。日付だけなら、その日の最初の瞬間（午前0時。時計が午前0時を飛ばす日は時計が進む瞬間）です。JSON では各月相の時刻は秒単位で1つ: --from にその時刻を与えると次の月相から出力します。現地の時差が分単位でないか +-23:59 を超えるとき、JSON の時刻は Z 付きの UTC です。時刻は1600年から2500年まで約1分の精度です。その外では、ΔT によってどれだけずれうるかを標準エラーに出力します。</source>
        <translation>Sans Z ni décalage, c&apos;est l&apos;heure locale&#xa0;; une date seule est le premier instant de ce jour (son minuit, ou l&apos;instant où l&apos;horloge saute là où elle saute minuit). En JSON, chaque phase a une heure à la seconde&#xa0;: --from avec cette heure liste la suivante. Là où le décalage local n&apos;est pas un nombre entier de minutes ou dépasse +-23:59, les heures JSON sont en UTC avec Z. Les heures sont justes à une minute près dans les années 1600 à 2500&#xa0;; en dehors, une note sur stderr dit de combien deltaT peut les décaler.</translation>
    </message>
    <message>
        <source>テキストはガジェットと同じ言語です: 日本語または C のロケールでは日本語、それ以外ではロケールの翻訳、翻訳がなければ英語（LC_ALL、LC_MESSAGES、LANG。ロケールが C でなければ LANGUAGE の一覧が先）。日付、時刻と数はロケールに従います。出力は UTF-8 です。</source>
        <translation>Les textes sont dans la langue du gadget&#xa0;: japonais sous une locale japonaise ou la locale C, sinon la traduction pour la locale, anglais s&apos;il n&apos;y en a pas (LC_ALL, LC_MESSAGES, LANG&#xa0;; la liste de LANGUAGE d&apos;abord, sauf sous la locale C). Les dates, heures et nombres suivent la locale. La sortie est en UTF-8.</translation>
    </message>
    <message>
        <source>終了ステータス: 0 完了、1 出力を書き込めなかった、2 不正なオプションまたは値。</source>
        <translation>Code de sortie&#xa0;: 0 terminé, 1 la sortie n&apos;a pas pu être écrite, 2 une option ou une valeur incorrecte.</translation>
    </message>
    <message>
        <source>--instance: &quot;%1&quot; は単純な名前ではありません: 英字、数字、- と _ の64文字までで、- で始まらないもの</source>
        <extracomment>%1 the name given.</extracomment>
        <translation>--instance: &quot;%1&quot; n&apos;est pas un nom simple&#xa0;: lettres, chiffres, - et _, sans commencer par -, 64 au plus</translation>
    </message>
    <message>
        <source>--instance: 名前が必要です（英字、数字、- と _）</source>
        <translation>--instance: un nom est nécessaire (lettres, chiffres, - et _)</translation>
    </message>
</context>
<context>
    <name>EventCalendar</name>
    <message>
        <source>地球からの距離 %1 km</source>
        <translation>Distance à la Terre : %1 km</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>Superlune</translation>
    </message>
    <message>
        <source>半影食の始まり %1</source>
        <translation>Début de la phase de pénombre %1</translation>
    </message>
    <message>
        <source>部分食の始まり %1</source>
        <translation>Début de la phase partielle %1</translation>
    </message>
    <message>
        <source>皆既食の始まり %1</source>
        <translation>Début de la totalité %1</translation>
    </message>
    <message>
        <source>食の最大 %1</source>
        <translation>Maximum de l&apos;éclipse %1</translation>
    </message>
    <message>
        <source>皆既食の終わり %1</source>
        <translation>Fin de la totalité %1</translation>
    </message>
    <message>
        <source>部分食の終わり %1</source>
        <translation>Fin de la phase partielle %1</translation>
    </message>
    <message>
        <source>半影食の終わり %1</source>
        <translation>Fin de la phase de pénombre %1</translation>
    </message>
    <message>
        <source>この場所から見えます（食の最大に月が地平線の上）</source>
        <translation>Visible depuis votre lieu (la Lune est levée au maximum de l&apos;éclipse)</translation>
    </message>
    <message>
        <source>この場所からは見えません（食の最大に月が地平線の下）</source>
        <translation>Invisible depuis votre lieu (la Lune est couchée au maximum de l&apos;éclipse)</translation>
    </message>
    <message>
        <source>%1（スーパームーン）</source>
        <translation>%1 (superlune)</translation>
    </message>
    <message>
        <source>この場所からは見えません（月が太陽にかからないか、太陽が地平線の下）</source>
        <translation>Invisible depuis ce lieu (la Lune n&apos;y passe pas devant le Soleil, ou le Soleil est sous l&apos;horizon)</translation>
    </message>
</context>
<context>
    <name>MoonCalendar</name>
    <message>
        <source>近地点</source>
        <translation>Périgée</translation>
    </message>
    <message>
        <source>遠地点</source>
        <translation>Apogée</translation>
    </message>
    <message>
        <source>半影月食</source>
        <translation>Éclipse de Lune par la pénombre</translation>
    </message>
    <message>
        <source>部分月食</source>
        <translation>Éclipse partielle de Lune</translation>
    </message>
    <message>
        <source>皆既月食</source>
        <translation>Éclipse totale de Lune</translation>
    </message>
    <message numerus="yes">
        <source>%n日後</source>
        <translation>
            <numerusform>dans %n jour</numerusform>
            <numerusform>dans %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n時間後</source>
        <translation>
            <numerusform>dans %n heure</numerusform>
            <numerusform>dans %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n分後</source>
        <translation>
            <numerusform>dans %n minute</numerusform>
            <numerusform>dans %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>月</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>火</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>水</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>木</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>金</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>土</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>日</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>1月</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>février</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>8月</source>
        <translation>août</translation>
    </message>
    <message>
        <source>9月</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>%1年%2</source>
        <extracomment>%1 the year, %2 the month&apos;s name</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>Superlune</translation>
    </message>
    <message>
        <source>見える</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>見えない</source>
        <translation>invisible</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 月齢 %2</source>
        <extracomment>%1 the date, %2 the Moon&apos;s age</extracomment>
        <translation>%1 âge %2</translation>
    </message>
    <message>
        <source>%2%3日 %1</source>
        <extracomment>%1 the weekday, %2 the month, %3 the day of the month: &quot;Thursday 24 December&quot;</extracomment>
        <translation>%1 %3 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a day, %2 its events</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>これからの出来事</source>
        <translation>Événements à venir</translation>
    </message>
    <message>
        <source>前の月</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>次の月</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>前の月 (Page Up)</source>
        <translation>Mois précédent (Pg préc.)</translation>
    </message>
    <message>
        <source>次の月 (Page Down)</source>
        <translation>Mois suivant (Pg suiv.)</translation>
    </message>
    <message>
        <source>選んだ日</source>
        <translation>Jour choisi</translation>
    </message>
    <message>
        <source>★ スーパームーン&#x3000;◐ 月食&#x3000;☀ 日食&#x3000;各日%1の月：白は主な月相の近く、灰色の影は新月の近く</source>
        <extracomment>%1 the evening hour the pictures show</extracomment>
        <translation>★ superlune  ◐ éclipse de Lune  ☀ éclipse de Soleil  Lune à %1 : blanche près d&apos;une phase principale, grise près de la nouvelle lune</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>  </translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>Lever de la Lune %1</translation>
    </message>
    <message>
        <source>月の出なし</source>
        <translation>Pas de lever de la Lune</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <comment>after the moonrise and a comma</comment>
        <translation>coucher de la Lune %1</translation>
    </message>
    <message>
        <source>月の入りなし</source>
        <comment>after the moonrise and a comma</comment>
        <translation>pas de coucher de la Lune</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>Éclipse partielle de Soleil</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>Éclipse annulaire de Soleil</translation>
    </message>
    <message>
        <source>皆既日食</source>
        <translation>Éclipse totale de Soleil</translation>
    </message>
    <message>
        <source>金環皆既日食</source>
        <translation>Éclipse hybride de Soleil</translation>
    </message>
    <message>
        <source>ここからは見えない</source>
        <translation>Invisible d&apos;ici</translation>
    </message>
    <message>
        <source>皆既食</source>
        <translation>totale</translation>
    </message>
    <message>
        <source>金環食</source>
        <translation>annulaire</translation>
    </message>
    <message>
        <source>部分食</source>
        <translation>partielle</translation>
    </message>
    <message>
        <source>ここから：%1 %2%、%3〜%4</source>
        <extracomment>%1 the kind of solar eclipse seen from the place, %2 the part of the Sun&apos;s disc covered at most in per cent, %3 and %4 the local times of first and last contact</extracomment>
        <translation>D&apos;ici : %1, %2 %, %3–%4</translation>
    </message>
</context>
<context>
    <name>MoonDetailsWindow</name>
    <message>
        <source>月の情報</source>
        <translation>Infos sur la Lune</translation>
    </message>
    <message>
        <source>月齢</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>月相</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>輝面比</source>
        <translation>Éclairée</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>MoonPhase</name>
    <message>
        <source>新月</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>上弦前の月</source>
        <translation>Premier croissant</translation>
    </message>
    <message>
        <source>上弦の月</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <source>満月前の月</source>
        <translation>Gibbeuse croissante</translation>
    </message>
    <message>
        <source>満月</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>満月後の月</source>
        <translation>Gibbeuse décroissante</translation>
    </message>
    <message>
        <source>下弦の月</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <source>下弦後の月</source>
        <translation>Dernier croissant</translation>
    </message>
</context>
<context>
    <name>MoonWindow</name>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>Impossible d&apos;enregistrer les réglages.</translation>
    </message>
    <message>
        <source>月齢 </source>
        <translation>Âge de la Lune </translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <extracomment>%1 the phase&apos;s name, %2 the lit part in whole per cent.</extracomment>
        <translation>%1, éclairée à %2 %</translation>
    </message>
    <message>
        <source>%1 %2（%3）</source>
        <extracomment>%1 the principal phase, %2 its local date and time, %3 how long until it.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>月、月齢 %1日、%2、輝面 %3%</source>
        <extracomment>What a screen reader says for the gadget: %1 the age in days, %2 the phase&apos;s name, %3 the lit part in whole per cent.</extracomment>
        <translation>Lune, âge %1 jours, %2, éclairée à %3 %</translation>
    </message>
    <message>
        <source>オプション(&amp;O)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>月の情報(&amp;I)...</source>
        <translation>&amp;Infos sur la Lune...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>&amp;Aide...</translation>
    </message>
    <message>
        <source>スタートアップに登録(&amp;R)</source>
        <translation>&amp;Démarrer à la connexion</translation>
    </message>
    <message>
        <source>スタートアップの解除(&amp;D)</source>
        <translation>Ne &amp;pas démarrer à la connexion</translation>
    </message>
    <message>
        <source>Qorvaについて(&amp;A)...</source>
        <translation>&amp;À propos de Qorva...</translation>
    </message>
    <message>
        <source>南半球から見る(&amp;S)</source>
        <translation>Vue de l&apos;hémisphère &amp;sud</translation>
    </message>
    <message>
        <source>見たままの向き(&amp;V)</source>
        <translation>Orientation &amp;vue d&apos;ici</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Qorva を終了します</source>
        <translation>Qorva va se fermer.</translation>
    </message>
    <message>
        <source>Qorva のデータファイルではありません</source>
        <translation>Ce n&apos;est pas un fichier de données de Qorva.</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation>Le fichier d&apos;aide est introuvable.</translation>
    </message>
    <message>
        <source>ヘルプファイルを開けませんでした。</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide.</translation>
    </message>
    <message>
        <source>コンピュータ起動時にQorvaを自動起動するようにしますか？</source>
        <translation>Démarrer Qorva automatiquement à la connexion ?</translation>
    </message>
    <message>
        <source>スタートアップに登録できませんでした。</source>
        <translation>Impossible de faire démarrer Qorva à la connexion.</translation>
    </message>
    <message>
        <source>コンピュータ起動時のQorvaの自動起動を削除しますか？</source>
        <translation>Ne plus démarrer Qorva automatiquement à la connexion ?</translation>
    </message>
    <message>
        <source>Qorva Version %1</source>
        <extracomment>%1 the version number.</extracomment>
        <translation>Qorva version %1</translation>
    </message>
    <message>
        <source>場所(&amp;P)...</source>
        <translation>&amp;Lieu...</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>満月(&amp;F)</source>
        <translation>&amp;Pleine lune</translation>
    </message>
    <message>
        <source>新月(&amp;N)</source>
        <translation>&amp;Nouvelle lune</translation>
    </message>
    <message>
        <source>上弦と下弦(&amp;Q)</source>
        <translation>Premier et dernier &amp;quartier</translation>
    </message>
    <message>
        <source>スーパームーン(&amp;S)</source>
        <translation>&amp;Superlune</translation>
    </message>
    <message>
        <source>この場所から見える月食(&amp;E)</source>
        <translation>&amp;Éclipse de Lune visible ici</translation>
    </message>
    <message>
        <source>月の出(&amp;R)</source>
        <translation>&amp;Lever de la Lune</translation>
    </message>
    <message>
        <source>1時間後に%1が始まります</source>
        <translation>%1 commence dans une heure</translation>
    </message>
    <message>
        <source>月の出</source>
        <translation>Lever de la Lune</translation>
    </message>
    <message>
        <source>%1から昇ります</source>
        <translation>Se lève direction %1</translation>
    </message>
    <message>
        <source>お知らせ(&amp;N)</source>
        <translation>&amp;Notifications</translation>
    </message>
    <message>
        <source>カレンダーに書き出す(&amp;C)...</source>
        <translation>Exporter vers un &amp;calendrier...</translation>
    </message>
    <message>
        <source>カレンダーに書き出す</source>
        <translation>Exporter vers un calendrier</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>カレンダーを書き出せませんでした。</source>
        <translation>Impossible d&apos;écrire le calendrier.</translation>
    </message>
    <message>
        <source>この場所から見える日食(&amp;O)</source>
        <translation>Éclipse de S&amp;oleil visible ici</translation>
    </message>
    <message>
        <source>1時間後にこの場所で日食が始まります</source>
        <translation>Une éclipse de Soleil commence ici dans une heure</translation>
    </message>
    <message>
        <source>この場所で日食が始まります</source>
        <translation>Une éclipse de Soleil commence ici</translation>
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
        <translation>Options</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>フォント名:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>月齢を表示する(&amp;A)</source>
        <translation>Afficher l&apos;â&amp;ge de la Lune</translation>
    </message>
    <message>
        <source>高さ(&amp;H):</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>最前面表示を行う(&amp;T)</source>
        <translation>Toujours au &amp;premier plan</translation>
    </message>
    <message>
        <source>背景(&amp;W)</source>
        <translation>&amp;Fond :</translation>
    </message>
    <message>
        <source>文字(&amp;X)</source>
        <translation>Te&amp;xte :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>PlaceDialog</name>
    <message>
        <source>場所</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>絞り込み(&amp;F):</source>
        <translation>&amp;Filtrer :</translation>
    </message>
    <message>
        <source>場所の一覧(&amp;L):</source>
        <translation>&amp;Lieux :</translation>
    </message>
    <message>
        <source>タイムゾーンの表 %1 を読めないため、一覧は空です。</source>
        <translation>La liste est vide : la table des fuseaux horaires %1 est illisible.</translation>
    </message>
    <message>
        <source>緯度(&amp;A):</source>
        <translation>L&amp;atitude :</translation>
    </message>
    <message>
        <source>経度(&amp;G):</source>
        <translation>Lon&amp;gitude :</translation>
    </message>
    <message>
        <source>度で、北緯と東経は正、南緯と西経は負の数。両方空ならタイムゾーンの場所。</source>
        <translation>Degrés : nord et est positifs, sud et ouest négatifs. Les deux vides : le lieu du fuseau horaire.</translation>
    </message>
    <message>
        <source>タイムゾーンの場所(&amp;T)</source>
        <translation>Du fuseau &amp;horaire</translation>
    </message>
    <message>
        <source>システムのタイムゾーンが決まっていないため、その場所は分かりません。</source>
        <translation>Le système n&apos;indique aucun fuseau horaire : aucun lieu à en tirer.</translation>
    </message>
    <message>
        <source>タイムゾーン %1 には都市がないため、その場所は分かりません。</source>
        <translation>Le fuseau horaire %1 n&apos;a pas de ville : aucun lieu à en tirer.</translation>
    </message>
    <message>
        <source>数として読めません（小数点は「%1」）</source>
        <translation>Pas un nombre (le séparateur décimal est « %1 »)</translation>
    </message>
    <message>
        <source>緯度は %1〜%2 です</source>
        <translation>La latitude doit être comprise entre %1 et %2</translation>
    </message>
    <message>
        <source>経度は %1〜%2 です</source>
        <translation>La longitude doit être comprise entre %1 et %2</translation>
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
        <translation>%1° O</translation>
    </message>
    <message>
        <source>東経 %1°</source>
        <translation>%1° E</translation>
    </message>
    <message>
        <source>緯度も入れるか、両方を空にしてください</source>
        <translation>Saisissez aussi la latitude, ou laissez les deux vides</translation>
    </message>
    <message>
        <source>経度も入れるか、両方を空にしてください</source>
        <translation>Saisissez aussi la longitude, ou laissez les deux vides</translation>
    </message>
    <message>
        <source>%1（概略）、タイムゾーン %2 から</source>
        <extracomment>%1 the city as written (&quot;Tokyo&quot;), %2 the time zone&apos;s ID (&quot;Asia/Tokyo&quot;)</extracomment>
        <translation>%1 (approximativement), d&apos;après le fuseau horaire %2</translation>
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
        <translation>Affiche la phase et l&apos;âge de la Lune</translation>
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
        <translation>NNE</translation>
    </message>
    <message>
        <source>北東</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>東北東</source>
        <translation>ENE</translation>
    </message>
    <message>
        <source>東</source>
        <translation>E</translation>
    </message>
    <message>
        <source>東南東</source>
        <translation>ESE</translation>
    </message>
    <message>
        <source>南東</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>南南東</source>
        <translation>SSE</translation>
    </message>
    <message>
        <source>南</source>
        <translation>S</translation>
    </message>
    <message>
        <source>南南西</source>
        <translation>SSO</translation>
    </message>
    <message>
        <source>南西</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>西南西</source>
        <translation>OSO</translation>
    </message>
    <message>
        <source>西</source>
        <translation>O</translation>
    </message>
    <message>
        <source>西北西</source>
        <translation>ONO</translation>
    </message>
    <message>
        <source>北西</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>北北西</source>
        <translation>NNO</translation>
    </message>
    <message>
        <source>北緯%1° 東経%2°</source>
        <translation>%1° N, %2° E</translation>
    </message>
    <message>
        <source>北緯%1° 西経%2°</source>
        <translation>%1° N, %2° O</translation>
    </message>
    <message>
        <source>南緯%1° 東経%2°</source>
        <translation>%1° S, %2° E</translation>
    </message>
    <message>
        <source>南緯%1° 西経%2°</source>
        <translation>%1° S, %2° O</translation>
    </message>
    <message>
        <source>出ている、高度%1° %2</source>
        <translation>levée, %1° %2</translation>
    </message>
    <message>
        <source>地平線の下</source>
        <translation>sous l&apos;horizon</translation>
    </message>
    <message>
        <source>（タイムゾーンからの推定）</source>
        <translation> (estimé d&apos;après le fuseau horaire)</translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>Lever %1</translation>
    </message>
    <message>
        <source>南中 %1</source>
        <translation>Passage au méridien %1</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <translation>Coucher %1</translation>
    </message>
    <message>
        <source>一日中出ている</source>
        <translation>Levée toute la journée</translation>
    </message>
    <message>
        <source>一日中地平線の下</source>
        <translation>Sous l&apos;horizon toute la journée</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>月の絵: %1、輝面比%2%</source>
        <translation>Image de la Lune : %1, éclairée à %2 %</translation>
    </message>
    <message>
        <source>、この場所から見た向き</source>
        <translation>, orientée comme vue d&apos;ici</translation>
    </message>
    <message>
        <source>、南半球から見た向き</source>
        <translation>, vue de l&apos;hémisphère sud</translation>
    </message>
    <message>
        <source>この場所から見た月</source>
        <translation>La Lune depuis votre lieu</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>明日</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>現在</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>月の出と月の入り、月の位置は、メニューの「場所...」で場所を決めると出ます。</source>
        <translation>Le lever, le coucher et la position de la Lune s&apos;affichent ici dès que vous indiquez votre lieu avec « Lieu... » dans le menu.</translation>
    </message>
</context>
<context>
    <name>SolarEclipse</name>
    <message>
        <source>皆既日食</source>
        <translation>Éclipse totale de Soleil</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>Éclipse annulaire de Soleil</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>Éclipse partielle de Soleil</translation>
    </message>
    <message>
        <source>%1、太陽の%2%が隠れる</source>
        <extracomment>%1 the kind of eclipse seen, %2 the part of the Sun&apos;s disc covered at most, in per cent</extracomment>
        <translation>%1, %2 % du Soleil caché</translation>
    </message>
    <message>
        <source>始め %1（太陽の高度 %2°）</source>
        <extracomment>%1 the first contact&apos;s time, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>début %1 (Soleil à %2°)</translation>
    </message>
    <message>
        <source>皆既 %1〜%2</source>
        <extracomment>%1 and %2 the times the Moon covers the whole Sun from and to</extracomment>
        <translation>totalité %1–%2</translation>
    </message>
    <message>
        <source>金環 %1〜%2</source>
        <translation>phase annulaire %1–%2</translation>
    </message>
    <message>
        <source>最大 %1（%2°）</source>
        <extracomment>%1 the time of the greatest eclipse seen, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>maximum %1 (%2°)</translation>
    </message>
    <message>
        <source>終わり %1（%2°）</source>
        <extracomment>%1 the last contact&apos;s time, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>fin %1 (%2°)</translation>
    </message>
    <message>
        <source>日出帯食</source>
        <translation>au lever du Soleil</translation>
    </message>
    <message>
        <source>日没帯食</source>
        <translation>au coucher du Soleil</translation>
    </message>
    <message>
        <source>：</source>
        <extracomment>between the kind and the stages of a solar eclipse seen</extracomment>
        <translation> : </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>太陽を直接見ないこと。必ず日食グラスなど専用のフィルターを使う。</source>
        <translation>Ne regardez jamais le Soleil sans lunettes d&apos;éclipse ou filtre solaire adaptés.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 で既に動いています</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>déjà en cours d’exécution avec %1</translation>
    </message>
    <message>
        <source>%1 で既に動いています。前面に出しました</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>déjà en cours d’exécution avec %1 ; mis au premier plan</translation>
    </message>
    <message>
        <source>%1 で既に動いていますが、どこで動いているかは %2 にもシステムのロックの表にも書かれていません</source>
        <extracomment>%1 the settings file, %2 the lock file.</extracomment>
        <translation>déjà en cours d’exécution avec %1, mais ni %2 ni la table des verrous du système n’indiquent où</translation>
    </message>
    <message>
        <source>%1 で既に動いています（ディスプレイ %2）</source>
        <extracomment>%1 the settings file, %2 the display the running gadget is on.</extracomment>
        <translation>déjà en cours d’exécution avec %1 sur l’écran %2</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; を無視します: 倍率は0より大きく%3以下の数でなければなりません</source>
        <extracomment>%1 the variable&apos;s name, %2 its value, %3 the largest factor (8).</extracomment>
        <translation>%1=&quot;%2&quot; ignorée : un facteur d’échelle doit être un nombre supérieur à 0 et au plus égal à %3</translation>
    </message>
    <message>
        <source>このガジェットが動いている場所を書き留められません（%1）。2回目の起動ではシステムのロックの表から探します</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>impossible de noter où ce gadget s’exécute (%1) ; un second démarrage le cherchera dans la table des verrous du système</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（&quot;%1&quot; を開けません）。DISPLAY と X サーバーが動いているかを確かめてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY).</extracomment>
        <translation>aucun écran X pour afficher le gadget (impossible d’ouvrir « %1 ») ; vérifiez DISPLAY et que le serveur X fonctionne</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（DISPLAY が設定されていません）。デスクトップのセッションから起動してください</source>
        <translation>aucun écran X pour afficher le gadget (DISPLAY n’est pas définie) ; lancez-le depuis une session de bureau</translation>
    </message>
    <message>
        <source>ディスプレイ &quot;%1&quot; は1ピクセルあたり%2ビットです。ウィンドウは15ビット以上でしか描けないため、ガジェットは空白のままになります。X サーバーを1ピクセルあたり16ビットか24ビットで動かしてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY), %2 its bits per pixel.</extracomment>
        <translation>l’écran « %1 » a %2 bits par pixel ; les fenêtres ne peuvent être dessinées qu’à partir de 15 bits, le gadget resterait donc vide. Lancez le serveur X avec 16 ou 24 bits par pixel</translation>
    </message>
    <message>
        <source>他のガジェットが %1 を使っていないことを確かめられません（ロックなし: %2）。このまま起動します</source>
        <extracomment>%1 the settings file, %2 why it could not be locked.</extracomment>
        <translation>impossible de vérifier qu’aucun autre gadget n’utilise %1 (pas de verrou : %2) ; démarrage malgré tout</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>翻訳ファイル %1 を読めません。正しい .qm ファイルではありません</source>
        <extracomment>%1 the file&apos;s path.</extracomment>
        <translation>impossible de lire la traduction %1&#xa0;; ce n&apos;est pas un fichier .qm valide</translation>
    </message>
</context>
</TS>
