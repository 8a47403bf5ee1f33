<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 %2%
%3 %4（%5）</source>
        <translation>%1 %2%
%3 %4 (%5)</translation>
    </message>
    <message>
        <source>
月の出 %1&#x3000;月の入り %2</source>
        <translation>
Sorgere della Luna %1, tramonto %2</translation>
    </message>
    <message>
        <source> (設定)</source>
        <translation> (impostazioni)</translation>
    </message>
    <message>
        <source> (タイムゾーンからの推定)</source>
        <translation> (dal fuso orario, approssimato)</translation>
    </message>
    <message>
        <source>場所が分からないため、月の出・月の入りと方角は出せません。
--place 緯度,経度 で指定するか、オプションの「場所」で設定してください。
</source>
        <translation>Nessun luogo noto: niente sorgere, tramonto né direzione.
Indicane uno con --place LAT,LON o impostalo in «Luogo» nelle opzioni.
</translation>
    </message>
    <message>
        <source>地球からの距離: %1 km</source>
        <translation>Distanza: %1 km</translation>
    </message>
    <message>
        <source>場所: %1</source>
        <translation>Luogo: %1</translation>
    </message>
    <message>
        <source>35日以内になし</source>
        <translation>nessuno entro 35 giorni</translation>
    </message>
    <message>
        <source>月の出: %1</source>
        <translation>Sorgere della Luna: %1</translation>
    </message>
    <message>
        <source>南中: %1</source>
        <translation>Culminazione: %1</translation>
    </message>
    <message>
        <source>月の入り: %1</source>
        <translation>Tramonto della Luna: %1</translation>
    </message>
    <message>
        <source>現在: %1</source>
        <translation>Adesso: %1</translation>
    </message>
    <message numerus="yes">
        <source>1600年より前と2500年より後の時刻は、地球の自転の遅れ（ΔT）が確かでないため、少なくとも%n分ずれることがあります</source>
        <extracomment>%n the minutes deltaT may move the times by (a lower bound after 2500).</extracomment>
        <translation>
            <numerusform>gli orari prima del 1600 e dopo il 2500 sono incerti di almeno %n minuto: il rallentamento della rotazione terrestre (ΔT) non è noto meglio</numerusform>
            <numerusform>gli orari prima del 1600 e dopo il 2500 sono incerti di almeno %n minuti: il rallentamento della rotazione terrestre (ΔT) non è noto meglio</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 の値がありません（ツールキットのオプションで、ガジェットの起動用です）</source>
        <extracomment>%1 the option as given (&quot;-session&quot;).</extracomment>
        <translation>%1 non ha il suo valore (un&apos;opzione del toolkit, per avviare il gadget)</translation>
    </message>
    <message>
        <source>%1 はツールキットのオプションで、ガジェットの起動用です。単独か、ほかのツールキットのオプションと共に使い、--age、--phases などとは使えません</source>
        <extracomment>%1 the option as given (&quot;-display&quot;).</extracomment>
        <translation>%1 è un&apos;opzione del toolkit, per avviare il gadget: usarla da sola o con altre opzioni del toolkit, non con --age, --phases o le altre</translation>
    </message>
    <message>
        <source>現在</source>
        <comment>after now</comment>
        <extracomment>What follows &quot;after&quot; in &quot;the phases after now&quot;: the present instant.</extracomment>
        <translation>adesso</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は0000年より前になります</source>
        <extracomment>%1 the option, %2 the instant: &quot;2026-01-01&quot; quoted, or &quot;now&quot;.</extracomment>
        <translation>%1: le fasi dopo %2 cadono prima dell&apos;anno 0000</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は9999年より後になります</source>
        <translation>%1: le fasi dopo %2 cadono dopo l&apos;anno 9999</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは0000年より前になります</source>
        <translation>%1: gli eventi dopo %2 cadono prima dell&apos;anno 0000</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは9999年より後になります</source>
        <translation>%1: gli eventi dopo %2 cadono dopo l&apos;anno 9999</translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件のイベントは9999年を越えます</source>
        <extracomment>%n how many were asked for, %1 the instant they follow (&quot;2026-01-01&quot; quoted, or now).</extracomment>
        <translation>
            <numerusform>--count: %n evento dopo %1 va oltre l&apos;anno 9999</numerusform>
            <numerusform>--count: %n eventi dopo %1 vanno oltre l&apos;anno 9999</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件の月相は9999年を越えます</source>
        <translation>
            <numerusform>--count: %n fase dopo %1 va oltre l&apos;anno 9999</numerusform>
            <numerusform>--count: %n fasi dopo %1 vanno oltre l&apos;anno 9999</numerusform>
        </translation>
    </message>
    <message>
        <source>詳しくは &apos;qorva --help&apos; を見てください。</source>
        <translation>Usare &apos;qorva --help&apos; per maggiori informazioni.</translation>
    </message>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <extracomment>%1 the option&apos;s name without its dashes.</extracomment>
        <translation>Opzione sconosciuta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; の後に値がありません</source>
        <extracomment>%1 the option as given (&quot;--at&quot;).</extracomment>
        <translation>Valore mancante dopo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; に値は付けられません</source>
        <extracomment>%1 the option as given (&quot;--age&quot;), which takes no value.</extracomment>
        <translation>Valore inatteso dopo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>年が0000から9999の外です</source>
        <translation>l&apos;anno è fuori da 0000 a 9999</translation>
    </message>
    <message>
        <source>%1月はありません</source>
        <extracomment>%1 the month as given, two digits.</extracomment>
        <translation>il mese %1 non esiste</translation>
    </message>
    <message>
        <source>%1日はありません: %2は%3日までです</source>
        <extracomment>%1 the day as given, two digits; %2 the year and month (&quot;2026-02&quot;); %3 its days.</extracomment>
        <translation>il giorno %1 non esiste: %2 ha %3 giorni</translation>
    </message>
    <message>
        <source>%1時は範囲外です（00-23）</source>
        <extracomment>%1 the hour as given, two digits.</extracomment>
        <translation>l&apos;ora %1 è fuori intervallo (00-23)</translation>
    </message>
    <message>
        <source>%1分は範囲外です（00-59）</source>
        <extracomment>%1 the minute as given, two digits.</extracomment>
        <translation>il minuto %1 è fuori intervallo (00-59)</translation>
    </message>
    <message>
        <source>%1秒は範囲外です（00-59）</source>
        <extracomment>%1 the second as given, two digits.</extracomment>
        <translation>il secondo %1 è fuori intervallo (00-59)</translation>
    </message>
    <message>
        <source>UTC からの時差が範囲外です（-23:59 から +23:59）</source>
        <translation>scostamento da UTC fuori intervallo (da -23:59 a +23:59)</translation>
    </message>
    <message>
        <source>末尾に余分な %1 があります</source>
        <extracomment>%1 what is left over after the time, quoted.</extracomment>
        <translation>%1 inatteso alla fine</translation>
    </message>
    <message>
        <source>UTC からの時差がなく、現地の時差も分かりません</source>
        <translation>nessuno scostamento da UTC indicato, e quello locale non è noto</translation>
    </message>
    <message>
        <source>その現地時刻はありません（時計がそこを飛ばします）</source>
        <translation>quest&apos;ora locale non esiste (l&apos;orologio la salta)</translation>
    </message>
    <message>
        <source>2026-12-24 のような日付か、2026-12-24T14:28:07 のような日付と時刻の後に Z、+09:00 または何も付けない形（現地時刻）が必要です</source>
        <translation>atteso una data come 2026-12-24, o una data e un&apos;ora come 2026-12-24T14:28:07 seguite da Z, +09:00 o niente per l&apos;ora locale</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option, %2 its value.</extracomment>
        <translation>%1: &quot;%2&quot; cade fuori dagli anni da 0000 a 9999 nel fuso orario locale</translation>
    </message>
    <message>
        <source>%1: 現在は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option (--age or --sky), when the clock&apos;s now is outside the years.</extracomment>
        <translation>%1: adesso cade fuori dagli anni da 0000 a 9999 nel fuso orario locale</translation>
    </message>
    <message>
        <source>%1 が2回以上指定されています</source>
        <extracomment>%1 the option (&quot;--at&quot;).</extracomment>
        <translation>%1 è indicata più di una volta</translation>
    </message>
    <message>
        <source>--place: &quot;%1&quot; は LAT,LON の形ではありません: 小数点にピリオドを使う2つの数で、緯度は -90 から 90、経度は -180 から 180（北と東が正）</source>
        <extracomment>%1 the value given. LAT,LON is the form of the value, as --help names it.</extracomment>
        <translation>--place: &quot;%1&quot; non è LAT,LON: due numeri con il punto decimale, latitudine da -90 a 90 e longitudine da -180 a 180 (nord ed est positivi)</translation>
    </message>
    <message>
        <source>--at: 次の月の出、南中または月の入りは9999年より後です</source>
        <translation>--at: il prossimo sorgere, culminazione o tramonto della Luna cade dopo l&apos;anno 9999</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は %2 から %3 までの整数ではありません</source>
        <extracomment>%1 the value given, %2 and %3 the smallest and largest count.</extracomment>
        <translation>&quot;%1&quot; non è un numero intero da %2 a %3</translation>
    </message>
    <message>
        <source>余分な引数 &quot;%1&quot;</source>
        <extracomment>%1 the argument, which is not an option.</extracomment>
        <translation>argomento inatteso &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--age、--phases、--events、--sky は同時に使えません</source>
        <translation>--age, --phases, --events e --sky non si possono usare insieme</translation>
    </message>
    <message>
        <source>--json、--at、--from、--count、--place と --format は --age、--phases、--events または --sky と共に使います</source>
        <translation>--json, --at, --from, --count, --place e --format vanno con --age, --phases, --events o --sky</translation>
    </message>
    <message>
        <source>--from と --count は --phases と --events に使います（--age と --sky には --at）</source>
        <translation>--from e --count vanno con --phases e --events (per --age e --sky usare --at)</translation>
    </message>
    <message>
        <source>--at は --age と --sky に使います（--phases と --events には --from）</source>
        <translation>--at va con --age e --sky (per --phases e --events usare --from)</translation>
    </message>
    <message>
        <source>--place は --sky、--events と --age --format waybar に使います</source>
        <translation>--place va con --sky, --events e --age --format waybar</translation>
    </message>
    <message>
        <source>--format は --age（waybar）と --events（ics）に使います</source>
        <translation>--format va con --age (waybar) e --events (ics)</translation>
    </message>
    <message>
        <source>--format と --json は同時に使えません</source>
        <translation>--format e --json non si possono usare insieme</translation>
    </message>
    <message>
        <source>--format: &quot;%1&quot; は使える形式ではありません（%2）</source>
        <extracomment>%1 the value given, %2 the one format that goes there.</extracomment>
        <translation>--format: &quot;%1&quot; non è un formato noto (%2)</translation>
    </message>
    <message>
        <source>--format: %1 より後の次の主な月相、月の出または月の入りは9999年より後です</source>
        <extracomment>%1 the instant: &quot;2026-01-01&quot; quoted, or now.</extracomment>
        <translation>--format: la prossima fase principale, il sorgere o il tramonto della Luna dopo %1 cade dopo l&apos;anno 9999</translation>
    </message>
    <message>
        <source>出力を書き込めません: %1</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>impossibile scrivere l&apos;output: %1</translation>
    </message>
    <message>
        <source>書き込みエラー</source>
        <translation>errore di scrittura</translation>
    </message>
    <message>
        <source>現在の月齢を1行で出力します。ガジェットと同じ小数2桁の月齢（日）、月相の名前、月面の輝いている部分の割合（%）。例:</source>
        <translation>L&apos;età della Luna adesso, su una riga: l&apos;età in giorni con due decimali (come la mostra il gadget), il nome della fase e la parte illuminata del disco in percentuale, ad es.</translation>
    </message>
    <message>
        <source>現在ではなく TIME の時点の月齢（または空）を出力します。</source>
        <translation>L&apos;età (o il cielo) a TIME invece che adesso.</translation>
    </message>
    <message>
        <source>--age と共に: waybar のカスタムモジュール用の JSON を1行出力します。&quot;text&quot;（月齢）、&quot;alt&quot; と &quot;class&quot;（月相のキー）、&quot;percentage&quot;（輝いている割合 %）、&quot;tooltip&quot;（名前、次の主な月相とそれまでの時間、場所が分かれば月の出と月の入り）。</source>
        <translation>Con --age: una riga JSON per un modulo personalizzato di waybar: &quot;text&quot; (l&apos;età), &quot;alt&quot; e &quot;class&quot; (la chiave della fase), &quot;percentage&quot; (percentuale illuminata) e &quot;tooltip&quot; (il nome, la prossima fase principale e quanto manca, e il sorgere e il tramonto della Luna quando il luogo è noto).</translation>
    </message>
    <message>
        <source>次の主な月相を1行に1つずつ出力します。ロケールの短い形式による現地の日付と時刻、固定のキー（new-moon, first-quarter, full-moon, last-quarter）、名前。例:</source>
        <translation>Le prossime fasi principali, una per riga: la data e l&apos;ora locali nel formato breve della localizzazione, una chiave fissa (new-moon, first-quarter, full-moon, last-quarter) e il nome, ad es.</translation>
    </message>
    <message>
        <source>次の月相、近地点、遠地点、月食と日食を時刻の順に1行に1つずつ出力します。時刻（食は食の最大）、固定のキー（月相のキー、perigee, apogee, lunar-eclipse, solar-eclipse）、名前と詳細: distance=KM（地球の中心から月の中心まで。満月、近地点、遠地点）、supermoon=true|false（360000 km 未満の満月）、月食では kind=penumbral|partial|total、各段階の分数（penumbral=, partial=, total=）と visible=true|false（場所が分かるとき、食の最大にその場所で月が地平線の上にあるか）、日食では kind と、場所が分かるときそこから見える様子。</source>
        <translation>Le prossime fasi, perigei, apogei, eclissi di Luna e di Sole in ordine di tempo, uno per riga: l&apos;ora (per un&apos;eclissi il suo massimo), una chiave fissa (quelle delle fasi, perigee, apogee, lunar-eclipse, solar-eclipse), il nome e i dettagli: distance=KM (dal centro della Terra a quello della Luna, per lune piene, perigei e apogei), supermoon=true|false (una luna piena sotto i 360000 km), per le eclissi di Luna kind=penumbral|partial|total, i minuti di ciascuna delle sue fasi (penumbral=, partial=, total=) e visible=true|false (la Luna sopra l&apos;orizzonte del luogo al massimo, quando il luogo è noto), per le eclissi di Sole kind e, quando il luogo è noto, ciò che se ne vede da lì.</translation>
    </message>
    <message>
        <source>--events と共に: カレンダープログラム用の iCalendar ファイル（RFC 5545）を出力します。イベントごとに UTC の時刻、名前と詳細。次のように作り、moon.ics をカレンダープログラムに読み込みます:</source>
        <translation>Con --events: un file iCalendar (RFC 5545) per i programmi di calendario, un evento ciascuno con l&apos;ora in UTC, il nome e i dettagli. Crearlo come qui sotto, poi importare moon.ics nel programma di calendario:</translation>
    </message>
    <message>
        <source>現在より後ではなく TIME より後の月相またはイベントを出力します。</source>
        <translation>Le fasi o gli eventi dopo TIME invece che dopo adesso.</translation>
    </message>
    <message>
        <source>出力する数。1から10000まで（既定は月相4、イベント8）。</source>
        <translation>Quanti, da 1 a 10000 (predefinito 4 fasi, 8 eventi).</translation>
    </message>
    <message>
        <source>同じ内容を JSON で出力します。--age では1つのオブジェクト、--phases と --events ではオブジェクトのリスト。フィールド: &quot;time&quot;（UTC からの時差付きの ISO 8601）、&quot;age&quot;（表示どおり）、&quot;phase&quot;（new-moon, waxing-crescent, first-quarter, waxing-gibbous, full-moon, waning-gibbous, last-quarter, waning-crescent）、&quot;name&quot;、&quot;illumination&quot;（0から1）、&quot;principal&quot;（新月、上弦、満月、下弦の前後でガジェットの絵が白くなるとき true）。月相は &quot;time&quot;、&quot;phase&quot;、&quot;name&quot;、イベントは &quot;time&quot;、&quot;event&quot;、&quot;name&quot; と、上と同じく &quot;distance&quot;、&quot;supermoon&quot;、&quot;kind&quot;、&quot;duration&quot;（分単位の {&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;}）、&quot;visible&quot;。</source>
        <translation>Lo stesso in JSON: per --age un oggetto, per --phases e --events un elenco di oggetti. Campi: &quot;time&quot; (ISO 8601 con lo scostamento da UTC), &quot;age&quot; (come mostrata), &quot;phase&quot; (new-moon, waxing-crescent, first-quarter, waxing-gibbous, full-moon, waning-gibbous, last-quarter, waning-crescent), &quot;name&quot;, &quot;illumination&quot; (da 0 a 1) e &quot;principal&quot; (true intorno a luna nuova, quarti e luna piena, quando l&apos;immagine del gadget diventa bianca); una fase ha &quot;time&quot;, &quot;phase&quot; e &quot;name&quot;; un evento ha &quot;time&quot;, &quot;event&quot;, &quot;name&quot; e, come sopra, &quot;distance&quot;, &quot;supermoon&quot;, &quot;kind&quot;, &quot;duration&quot; ({&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;} in minuti) e &quot;visible&quot;.</translation>
    </message>
    <message>
        <source>あなたの場所から見た月: 次の月の出、南中（最も高くなるとき。真南または真北）と月の入りの現地時刻、現在の位置（高度と方位）と距離。--json では1つのオブジェクト: &quot;time&quot;、&quot;place&quot;（{&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option、settings または time-zone}、または null）、&quot;altitude&quot; と &quot;azimuth&quot;（度。方位は北から東回り）、&quot;distance&quot;（km、中心から中心まで）、&quot;rise&quot;、&quot;transit&quot;、&quot;set&quot;（UTC からの時差付きの ISO 8601。35日以内にないときは null）。</source>
        <translation>La Luna dal tuo luogo: il prossimo sorgere, la culminazione (quando è più alta, esattamente a sud o a nord) e il tramonto in ora locale, dove si trova adesso (altezza e direzione) e la sua distanza. Con --json un oggetto: &quot;time&quot;, &quot;place&quot; ({&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option, settings o time-zone}, oppure null), &quot;altitude&quot; e &quot;azimuth&quot; (gradi, da nord verso est), &quot;distance&quot; (km, da centro a centro), &quot;rise&quot;, &quot;transit&quot;, &quot;set&quot; (ISO 8601 con lo scostamento da UTC, null se non ce n&apos;è uno entro 35 giorni).</translation>
    </message>
    <message>
        <source>--sky、--events と waybar の行に使う場所。10進の度で、北と東が正。例: 35.68,139.69 または -33.87,151.21。指定がなければオプションの場所（設定ファイルの Latitude と Longitude）、それもなければタイムゾーンの場所（おおよそ: その主な都市）。</source>
        <translation>Il luogo per --sky, --events e la riga di waybar in gradi decimali, nord ed est positivi, ad es. 35.68,139.69 o -33.87,151.21. Senza di essa il luogo delle opzioni (Latitude e Longitude nel file delle impostazioni), altrimenti quello del fuso orario (approssimato: la sua città principale).</translation>
    </message>
    <message>
        <source>専用の設定ファイル（NAME.ini）、自動起動の項目とロックを持つガジェットを起動します。NAME は1から64文字の英字、数字、- と _ で、- で始まらないもの。上のオプションと共に使うと、場所を読む設定ファイルを選びます。</source>
        <translation>Avvia un gadget con un proprio file delle impostazioni (NAME.ini), una propria voce di avvio automatico e un proprio blocco; NAME ha da 1 a 64 lettere, cifre, - e _, e non inizia con -. Con le opzioni sopra sceglie il file delle impostazioni di cui usano il luogo.</translation>
    </message>
    <message>
        <source>このテキストを表示します。</source>
        <translation>Mostra questo testo.</translation>
    </message>
    <message>
        <source>バージョンを表示します。</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>使い方:</source>
        <extracomment>The word before the forms of the command, as manuals of the language write it.</extracomment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>オプションなしで起動すると、月を表示する小さなウィンドウ（ガジェット）が開きます。次のオプションは答えを出力して終了し、ディスプレイを必要としません。</source>
        <translation>Senza opzioni Qorva avvia il gadget, una piccola finestra che mostra la Luna. Le opzioni seguenti stampano la loro risposta ed escono; non hanno bisogno di un display.</translation>
    </message>
    <message>
        <source>TIME は0000年から9999年までの ISO 8601 の日付、または日付と時刻です。例:</source>
        <translation>TIME è una data o una data e un&apos;ora ISO 8601 negli anni da 0000 a 9999:</translation>
    </message>
    <message>
        <source>Z や時差がなければ現地時刻です。日付だけなら、その日の最初の瞬間（午前0時。時計が午前0時を飛ばす日は時計が進む瞬間）です。JSON では各月相の時刻は秒単位で1つ: --from にその時刻を与えると次の月相から出力します。現地の時差が分単位でないか +-23:59 を超えるとき、JSON の時刻は Z 付きの UTC です。時刻は1600年から2500年まで約1分の精度です。その外では、ΔT によってどれだけずれうるかを標準エラーに出力します。</source>
        <translation>Senza Z o scostamento è l&apos;ora locale; una data da sola è il primo istante di quel giorno (la sua mezzanotte o, dove l&apos;orologio salta la mezzanotte, l&apos;istante del salto). Nel JSON ogni fase ha un&apos;ora al secondo: --from con quell&apos;ora elenca la successiva. Dove lo scostamento locale non è di minuti interi o supera +-23:59, le ore JSON sono in UTC con Z. Le ore sono esatte a circa un minuto negli anni da 1600 a 2500; al di fuori, una nota su stderr dice di quanto deltaT può spostarle.</translation>
    </message>
    <message>
        <source>テキストはガジェットと同じ言語です: 日本語または C のロケールでは日本語、それ以外ではロケールの翻訳、翻訳がなければ英語（LC_ALL、LC_MESSAGES、LANG。ロケールが C でなければ LANGUAGE の一覧が先）。日付、時刻と数はロケールに従います。出力は UTF-8 です。</source>
        <translation>I testi sono nella lingua del gadget: giapponese con una localizzazione giapponese o C, altrimenti la traduzione per la localizzazione, inglese se non c&apos;è (LC_ALL, LC_MESSAGES, LANG; prima l&apos;elenco in LANGUAGE, tranne con C). Date, ore e numeri seguono la localizzazione. L&apos;output è UTF-8.</translation>
    </message>
    <message>
        <source>終了ステータス: 0 完了、1 出力を書き込めなかった、2 不正なオプションまたは値。</source>
        <translation>Stato di uscita: 0 fatto, 1 impossibile scrivere l&apos;output, 2 un&apos;opzione o un valore non validi.</translation>
    </message>
    <message>
        <source>--instance: &quot;%1&quot; は単純な名前ではありません: 英字、数字、- と _ の64文字までで、- で始まらないもの</source>
        <extracomment>%1 the name given.</extracomment>
        <translation>--instance: &quot;%1&quot; non è un nome semplice: lettere, cifre, - e _, senza iniziare con -, al massimo 64</translation>
    </message>
    <message>
        <source>--instance: 名前が必要です（英字、数字、- と _）</source>
        <translation>--instance: serve un nome (lettere, cifre, - e _)</translation>
    </message>
</context>
<context>
    <name>EventCalendar</name>
    <message>
        <source>地球からの距離 %1 km</source>
        <translation>Distanza dalla Terra: %1 km</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>Superluna</translation>
    </message>
    <message>
        <source>半影食の始まり %1</source>
        <translation>Inizio della fase di penombra %1</translation>
    </message>
    <message>
        <source>部分食の始まり %1</source>
        <translation>Inizio della fase parziale %1</translation>
    </message>
    <message>
        <source>皆既食の始まり %1</source>
        <translation>Inizio della totalità %1</translation>
    </message>
    <message>
        <source>食の最大 %1</source>
        <translation>Massimo dell&apos;eclissi %1</translation>
    </message>
    <message>
        <source>皆既食の終わり %1</source>
        <translation>Fine della totalità %1</translation>
    </message>
    <message>
        <source>部分食の終わり %1</source>
        <translation>Fine della fase parziale %1</translation>
    </message>
    <message>
        <source>半影食の終わり %1</source>
        <translation>Fine della fase di penombra %1</translation>
    </message>
    <message>
        <source>この場所から見えます（食の最大に月が地平線の上）</source>
        <translation>Visibile dal tuo luogo (la Luna è sopra l&apos;orizzonte al massimo dell&apos;eclissi)</translation>
    </message>
    <message>
        <source>この場所からは見えません（食の最大に月が地平線の下）</source>
        <translation>Non visibile dal tuo luogo (la Luna è sotto l&apos;orizzonte al massimo dell&apos;eclissi)</translation>
    </message>
    <message>
        <source>%1（スーパームーン）</source>
        <translation>%1 (superluna)</translation>
    </message>
    <message>
        <source>この場所からは見えません（月が太陽にかからないか、太陽が地平線の下）</source>
        <translation>Non visibile da questo luogo (lì la Luna non copre il Sole, o il Sole è sotto l&apos;orizzonte)</translation>
    </message>
</context>
<context>
    <name>MoonCalendar</name>
    <message>
        <source>近地点</source>
        <translation>Perigeo</translation>
    </message>
    <message>
        <source>遠地点</source>
        <translation>Apogeo</translation>
    </message>
    <message>
        <source>半影月食</source>
        <translation>Eclissi lunare di penombra</translation>
    </message>
    <message>
        <source>部分月食</source>
        <translation>Eclissi lunare parziale</translation>
    </message>
    <message>
        <source>皆既月食</source>
        <translation>Eclissi lunare totale</translation>
    </message>
    <message numerus="yes">
        <source>%n日後</source>
        <translation>
            <numerusform>tra %n giorno</numerusform>
            <numerusform>tra %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n時間後</source>
        <translation>
            <numerusform>tra %n ora</numerusform>
            <numerusform>tra %n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n分後</source>
        <translation>
            <numerusform>tra %n minuto</numerusform>
            <numerusform>tra %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>月</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>火</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>水</source>
        <translation>mer</translation>
    </message>
    <message>
        <source>木</source>
        <translation>gio</translation>
    </message>
    <message>
        <source>金</source>
        <translation>ven</translation>
    </message>
    <message>
        <source>土</source>
        <translation>sab</translation>
    </message>
    <message>
        <source>日</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>lunedì</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>martedì</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>mercoledì</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>giovedì</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>venerdì</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>sabato</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>domenica</translation>
    </message>
    <message>
        <source>1月</source>
        <translation>gennaio</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>febbraio</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>aprile</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>maggio</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>giugno</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>luglio</translation>
    </message>
    <message>
        <source>8月</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>9月</source>
        <translation>settembre</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>ottobre</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>dicembre</translation>
    </message>
    <message>
        <source>%1年%2</source>
        <extracomment>%1 the year, %2 the month&apos;s name</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>Superluna</translation>
    </message>
    <message>
        <source>見える</source>
        <translation>visibile</translation>
    </message>
    <message>
        <source>見えない</source>
        <translation>non visibile</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 月齢 %2</source>
        <extracomment>%1 the date, %2 the Moon&apos;s age</extracomment>
        <translation>%1 età %2</translation>
    </message>
    <message>
        <source>%2%3日 %1</source>
        <extracomment>%1 the weekday, %2 the month, %3 the day of the month: &quot;Thursday 24 December&quot;</extracomment>
        <translation>%1 %3 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a day, %2 its events</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>これからの出来事</source>
        <translation>Prossimi eventi</translation>
    </message>
    <message>
        <source>前の月</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>次の月</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>前の月 (Page Up)</source>
        <translation>Mese precedente (Pag su)</translation>
    </message>
    <message>
        <source>次の月 (Page Down)</source>
        <translation>Mese successivo (Pag giù)</translation>
    </message>
    <message>
        <source>選んだ日</source>
        <translation>Giorno scelto</translation>
    </message>
    <message>
        <source>★ スーパームーン&#x3000;◐ 月食&#x3000;☀ 日食&#x3000;各日%1の月：白は主な月相の近く、灰色の影は新月の近く</source>
        <extracomment>%1 the evening hour the pictures show</extracomment>
        <translation>★ superluna  ◐ eclissi lunare  ☀ eclissi solare  Luna alle %1: bianca vicino a una fase principale, grigia vicino alla luna nuova</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>  </translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>Sorgere della Luna %1</translation>
    </message>
    <message>
        <source>月の出なし</source>
        <translation>La Luna non sorge</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <comment>after the moonrise and a comma</comment>
        <translation>tramonto della Luna %1</translation>
    </message>
    <message>
        <source>月の入りなし</source>
        <comment>after the moonrise and a comma</comment>
        <translation>la Luna non tramonta</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>Eclissi solare parziale</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>Eclissi solare anulare</translation>
    </message>
    <message>
        <source>皆既日食</source>
        <translation>Eclissi solare totale</translation>
    </message>
    <message>
        <source>金環皆既日食</source>
        <translation>Eclissi solare ibrida</translation>
    </message>
    <message>
        <source>ここからは見えない</source>
        <translation>Non visibile da qui</translation>
    </message>
    <message>
        <source>皆既食</source>
        <translation>totale</translation>
    </message>
    <message>
        <source>金環食</source>
        <translation>anulare</translation>
    </message>
    <message>
        <source>部分食</source>
        <translation>parziale</translation>
    </message>
    <message>
        <source>ここから：%1 %2%、%3〜%4</source>
        <extracomment>%1 the kind of solar eclipse seen from the place, %2 the part of the Sun&apos;s disc covered at most in per cent, %3 and %4 the local times of first and last contact</extracomment>
        <translation>Da qui: %1, %2%, %3–%4</translation>
    </message>
</context>
<context>
    <name>MoonDetailsWindow</name>
    <message>
        <source>月の情報</source>
        <translation>Dati della Luna</translation>
    </message>
    <message>
        <source>月齢</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>月相</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>輝面比</source>
        <translation>Illuminata</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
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
        <translation>Luna nuova</translation>
    </message>
    <message>
        <source>上弦前の月</source>
        <translation>Luna crescente</translation>
    </message>
    <message>
        <source>上弦の月</source>
        <translation>Primo quarto</translation>
    </message>
    <message>
        <source>満月前の月</source>
        <translation>Gibbosa crescente</translation>
    </message>
    <message>
        <source>満月</source>
        <translation>Luna piena</translation>
    </message>
    <message>
        <source>満月後の月</source>
        <translation>Gibbosa calante</translation>
    </message>
    <message>
        <source>下弦の月</source>
        <translation>Ultimo quarto</translation>
    </message>
    <message>
        <source>下弦後の月</source>
        <translation>Luna calante</translation>
    </message>
</context>
<context>
    <name>MoonWindow</name>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>月齢 </source>
        <translation>Età della Luna </translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <extracomment>%1 the phase&apos;s name, %2 the lit part in whole per cent.</extracomment>
        <translation>%1, illuminata al %2%</translation>
    </message>
    <message>
        <source>%1 %2（%3）</source>
        <extracomment>%1 the principal phase, %2 its local date and time, %3 how long until it.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>月、月齢 %1日、%2、輝面 %3%</source>
        <extracomment>What a screen reader says for the gadget: %1 the age in days, %2 the phase&apos;s name, %3 the lit part in whole per cent.</extracomment>
        <translation>Luna, età %1 giorni, %2, illuminata al %3%</translation>
    </message>
    <message>
        <source>オプション(&amp;O)...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>月の情報(&amp;I)...</source>
        <translation>Dati della &amp;Luna...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>&amp;Guida...</translation>
    </message>
    <message>
        <source>スタートアップに登録(&amp;R)</source>
        <translation>&amp;Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>スタートアップの解除(&amp;D)</source>
        <translation>&amp;Non avviare all&apos;accesso</translation>
    </message>
    <message>
        <source>Qorvaについて(&amp;A)...</source>
        <translation>&amp;Informazioni su Qorva...</translation>
    </message>
    <message>
        <source>南半球から見る(&amp;S)</source>
        <translation>Vista dall&apos;emisfero &amp;sud</translation>
    </message>
    <message>
        <source>見たままの向き(&amp;V)</source>
        <translation>Come si &amp;vede da qui</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Qorva を終了します</source>
        <translation>Qorva verrà chiuso.</translation>
    </message>
    <message>
        <source>Qorva のデータファイルではありません</source>
        <translation>Non è un file di dati di Qorva.</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation>File della guida non trovato.</translation>
    </message>
    <message>
        <source>ヘルプファイルを開けませんでした。</source>
        <translation>Impossibile aprire il file della guida.</translation>
    </message>
    <message>
        <source>コンピュータ起動時にQorvaを自動起動するようにしますか？</source>
        <translation>Avviare Qorva automaticamente all&apos;accesso?</translation>
    </message>
    <message>
        <source>スタートアップに登録できませんでした。</source>
        <translation>Impossibile impostare l&apos;avvio di Qorva all&apos;accesso.</translation>
    </message>
    <message>
        <source>コンピュータ起動時のQorvaの自動起動を削除しますか？</source>
        <translation>Non avviare più Qorva automaticamente all&apos;accesso?</translation>
    </message>
    <message>
        <source>Qorva Version %1</source>
        <extracomment>%1 the version number.</extracomment>
        <translation>Qorva versione %1</translation>
    </message>
    <message>
        <source>場所(&amp;P)...</source>
        <translation>L&amp;uogo...</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>満月(&amp;F)</source>
        <translation>Luna &amp;piena</translation>
    </message>
    <message>
        <source>新月(&amp;N)</source>
        <translation>Luna &amp;nuova</translation>
    </message>
    <message>
        <source>上弦と下弦(&amp;Q)</source>
        <translation>Primo e ultimo &amp;quarto</translation>
    </message>
    <message>
        <source>スーパームーン(&amp;S)</source>
        <translation>&amp;Superluna</translation>
    </message>
    <message>
        <source>この場所から見える月食(&amp;E)</source>
        <translation>&amp;Eclissi di Luna visibile da qui</translation>
    </message>
    <message>
        <source>月の出(&amp;R)</source>
        <translation>So&amp;rgere della Luna</translation>
    </message>
    <message>
        <source>1時間後に%1が始まります</source>
        <translation>%1 inizia tra un&apos;ora</translation>
    </message>
    <message>
        <source>月の出</source>
        <translation>Sorgere della Luna</translation>
    </message>
    <message>
        <source>%1から昇ります</source>
        <translation>Sorge a %1</translation>
    </message>
    <message>
        <source>お知らせ(&amp;N)</source>
        <translation>No&amp;tifiche</translation>
    </message>
    <message>
        <source>カレンダーに書き出す(&amp;C)...</source>
        <translation>Esporta nel &amp;calendario...</translation>
    </message>
    <message>
        <source>カレンダーに書き出す</source>
        <translation>Esporta nel calendario</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>File iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>カレンダーを書き出せませんでした。</source>
        <translation>Impossibile scrivere il calendario.</translation>
    </message>
    <message>
        <source>この場所から見える日食(&amp;O)</source>
        <translation>Eclissi di S&amp;ole visibile da qui</translation>
    </message>
    <message>
        <source>1時間後にこの場所で日食が始まります</source>
        <translation>Un&apos;eclissi di Sole inizia qui tra un&apos;ora</translation>
    </message>
    <message>
        <source>この場所で日食が始まります</source>
        <translation>Un&apos;eclissi di Sole inizia qui ora</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 the version number</extracomment>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>フォント名:</source>
        <translation>Carattere:</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>月齢を表示する(&amp;A)</source>
        <translation>Mostra l&apos;&amp;età della Luna</translation>
    </message>
    <message>
        <source>高さ(&amp;H):</source>
        <translation>&amp;Altezza:</translation>
    </message>
    <message>
        <source>最前面表示を行う(&amp;T)</source>
        <translation>Sempre in &amp;primo piano</translation>
    </message>
    <message>
        <source>背景(&amp;W)</source>
        <translation>S&amp;fondo:</translation>
    </message>
    <message>
        <source>文字(&amp;X)</source>
        <translation>Te&amp;sto:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>A&amp;nnulla</translation>
    </message>
</context>
<context>
    <name>PlaceDialog</name>
    <message>
        <source>場所</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>絞り込み(&amp;F):</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>場所の一覧(&amp;L):</source>
        <translation>&amp;Luoghi:</translation>
    </message>
    <message>
        <source>タイムゾーンの表 %1 を読めないため、一覧は空です。</source>
        <translation>L&apos;elenco è vuoto: impossibile leggere la tabella dei fusi orari %1.</translation>
    </message>
    <message>
        <source>緯度(&amp;A):</source>
        <translation>L&amp;atitudine:</translation>
    </message>
    <message>
        <source>経度(&amp;G):</source>
        <translation>Lon&amp;gitudine:</translation>
    </message>
    <message>
        <source>度で、北緯と東経は正、南緯と西経は負の数。両方空ならタイムゾーンの場所。</source>
        <translation>Gradi: nord ed est positivi, sud e ovest negativi. Entrambi vuoti: il luogo del fuso orario.</translation>
    </message>
    <message>
        <source>タイムゾーンの場所(&amp;T)</source>
        <translation>&amp;Dal fuso orario</translation>
    </message>
    <message>
        <source>システムのタイムゾーンが決まっていないため、その場所は分かりません。</source>
        <translation>Il sistema non indica alcun fuso orario, quindi non c&apos;è un luogo da ricavarne.</translation>
    </message>
    <message>
        <source>タイムゾーン %1 には都市がないため、その場所は分かりません。</source>
        <translation>Il fuso orario %1 non ha una città, quindi non c&apos;è un luogo da ricavarne.</translation>
    </message>
    <message>
        <source>数として読めません（小数点は「%1」）</source>
        <translation>Non è un numero (il separatore decimale è «%1»)</translation>
    </message>
    <message>
        <source>緯度は %1〜%2 です</source>
        <translation>La latitudine deve essere tra %1 e %2</translation>
    </message>
    <message>
        <source>経度は %1〜%2 です</source>
        <translation>La longitudine deve essere tra %1 e %2</translation>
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
        <translation>Inserite anche la latitudine o lasciate entrambe vuote</translation>
    </message>
    <message>
        <source>経度も入れるか、両方を空にしてください</source>
        <translation>Inserite anche la longitudine o lasciate entrambe vuote</translation>
    </message>
    <message>
        <source>%1（概略）、タイムゾーン %2 から</source>
        <extracomment>%1 the city as written (&quot;Tokyo&quot;), %2 the time zone&apos;s ID (&quot;Asia/Tokyo&quot;)</extracomment>
        <translation>%1 (approssimativamente), dal fuso orario %2</translation>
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
        <translation>Mostra la fase e l&apos;età della Luna</translation>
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
        <translation>in cielo, %1° %2</translation>
    </message>
    <message>
        <source>地平線の下</source>
        <translation>sotto l&apos;orizzonte</translation>
    </message>
    <message>
        <source>（タイムゾーンからの推定）</source>
        <translation> (stimato dal fuso orario)</translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>Sorge %1</translation>
    </message>
    <message>
        <source>南中 %1</source>
        <translation>Culmina %1</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <translation>Tramonta %1</translation>
    </message>
    <message>
        <source>一日中出ている</source>
        <translation>Sopra l&apos;orizzonte tutto il giorno</translation>
    </message>
    <message>
        <source>一日中地平線の下</source>
        <translation>Sotto l&apos;orizzonte tutto il giorno</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>月の絵: %1、輝面比%2%</source>
        <translation>Immagine della Luna: %1, illuminata al %2%</translation>
    </message>
    <message>
        <source>、この場所から見た向き</source>
        <translation>, orientata come vista da qui</translation>
    </message>
    <message>
        <source>、南半球から見た向き</source>
        <translation>, vista dall&apos;emisfero sud</translation>
    </message>
    <message>
        <source>この場所から見た月</source>
        <translation>La Luna dal tuo luogo</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>明日</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>現在</source>
        <translation>Adesso</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>月の出と月の入り、月の位置は、メニューの「場所...」で場所を決めると出ます。</source>
        <translation>Il sorgere, il tramonto e la posizione della Luna compaiono qui dopo aver impostato il luogo con «Luogo...» nel menu.</translation>
    </message>
</context>
<context>
    <name>SolarEclipse</name>
    <message>
        <source>皆既日食</source>
        <translation>Eclissi solare totale</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>Eclissi solare anulare</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>Eclissi solare parziale</translation>
    </message>
    <message>
        <source>%1、太陽の%2%が隠れる</source>
        <extracomment>%1 the kind of eclipse seen, %2 the part of the Sun&apos;s disc covered at most, in per cent</extracomment>
        <translation>%1, %2% del Sole coperto</translation>
    </message>
    <message>
        <source>始め %1（太陽の高度 %2°）</source>
        <extracomment>%1 the first contact&apos;s time, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>inizio %1 (Sole a %2°)</translation>
    </message>
    <message>
        <source>皆既 %1〜%2</source>
        <extracomment>%1 and %2 the times the Moon covers the whole Sun from and to</extracomment>
        <translation>totalità %1–%2</translation>
    </message>
    <message>
        <source>金環 %1〜%2</source>
        <translation>fase anulare %1–%2</translation>
    </message>
    <message>
        <source>最大 %1（%2°）</source>
        <extracomment>%1 the time of the greatest eclipse seen, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>massimo %1 (%2°)</translation>
    </message>
    <message>
        <source>終わり %1（%2°）</source>
        <extracomment>%1 the last contact&apos;s time, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>fine %1 (%2°)</translation>
    </message>
    <message>
        <source>日出帯食</source>
        <translation>al sorgere del Sole</translation>
    </message>
    <message>
        <source>日没帯食</source>
        <translation>al tramonto del Sole</translation>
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
        <translation>Non guardate mai il Sole senza occhiali per eclissi o un filtro solare adatto.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 で既に動いています</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>già in esecuzione con %1</translation>
    </message>
    <message>
        <source>%1 で既に動いています。前面に出しました</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>già in esecuzione con %1; portato in primo piano</translation>
    </message>
    <message>
        <source>%1 で既に動いていますが、どこで動いているかは %2 にもシステムのロックの表にも書かれていません</source>
        <extracomment>%1 the settings file, %2 the lock file.</extracomment>
        <translation>già in esecuzione con %1, ma né %2 né la tabella dei lock del sistema dicono dove</translation>
    </message>
    <message>
        <source>%1 で既に動いています（ディスプレイ %2）</source>
        <extracomment>%1 the settings file, %2 the display the running gadget is on.</extracomment>
        <translation>già in esecuzione con %1 sul display %2</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; を無視します: 倍率は0より大きく%3以下の数でなければなりません</source>
        <extracomment>%1 the variable&apos;s name, %2 its value, %3 the largest factor (8).</extracomment>
        <translation>%1=&quot;%2&quot; ignorata: un fattore di scala deve essere un numero maggiore di 0 e al massimo %3</translation>
    </message>
    <message>
        <source>このガジェットが動いている場所を書き留められません（%1）。2回目の起動ではシステムのロックの表から探します</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>impossibile annotare dove è in esecuzione questo gadget (%1); un secondo avvio lo cercherà nella tabella dei lock del sistema</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（&quot;%1&quot; を開けません）。DISPLAY と X サーバーが動いているかを確かめてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY).</extracomment>
        <translation>nessun display X su cui mostrare il gadget (impossibile aprire &quot;%1&quot;); controllare DISPLAY e che il server X sia in esecuzione</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（DISPLAY が設定されていません）。デスクトップのセッションから起動してください</source>
        <translation>nessun display X su cui mostrare il gadget (DISPLAY non è impostata); avviarlo da una sessione desktop</translation>
    </message>
    <message>
        <source>ディスプレイ &quot;%1&quot; は1ピクセルあたり%2ビットです。ウィンドウは15ビット以上でしか描けないため、ガジェットは空白のままになります。X サーバーを1ピクセルあたり16ビットか24ビットで動かしてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY), %2 its bits per pixel.</extracomment>
        <translation>il display &quot;%1&quot; ha %2 bit per pixel; le finestre si possono disegnare solo con 15 bit o più, quindi il gadget resterebbe vuoto. Avviare il server X con 16 o 24 bit per pixel</translation>
    </message>
    <message>
        <source>他のガジェットが %1 を使っていないことを確かめられません（ロックなし: %2）。このまま起動します</source>
        <extracomment>%1 the settings file, %2 why it could not be locked.</extracomment>
        <translation>impossibile assicurarsi che nessun altro gadget usi %1 (nessun lock: %2); avvio comunque</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>翻訳ファイル %1 を読めません。正しい .qm ファイルではありません</source>
        <extracomment>%1 the file&apos;s path.</extracomment>
        <translation>impossibile leggere la traduzione %1; non è un file .qm valido</translation>
    </message>
</context>
</TS>
