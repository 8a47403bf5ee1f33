<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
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
Salida de la Luna %1, puesta %2</translation>
    </message>
    <message>
        <source> (設定)</source>
        <translation> (ajustes)</translation>
    </message>
    <message>
        <source> (タイムゾーンからの推定)</source>
        <translation> (según la zona horaria, aproximado)</translation>
    </message>
    <message>
        <source>場所が分からないため、月の出・月の入りと方角は出せません。
--place 緯度,経度 で指定するか、オプションの「場所」で設定してください。
</source>
        <translation>No se conoce ningún lugar, así que no hay salida, puesta ni dirección.
Indique uno con --place LAT,LON o configúrelo en «Lugar» en las opciones.
</translation>
    </message>
    <message>
        <source>地球からの距離: %1 km</source>
        <translation>Distancia: %1 km</translation>
    </message>
    <message>
        <source>場所: %1</source>
        <translation>Lugar: %1</translation>
    </message>
    <message>
        <source>35日以内になし</source>
        <translation>ninguno en 35 días</translation>
    </message>
    <message>
        <source>月の出: %1</source>
        <translation>Salida de la Luna: %1</translation>
    </message>
    <message>
        <source>南中: %1</source>
        <translation>Tránsito: %1</translation>
    </message>
    <message>
        <source>月の入り: %1</source>
        <translation>Puesta de la Luna: %1</translation>
    </message>
    <message>
        <source>現在: %1</source>
        <translation>Ahora: %1</translation>
    </message>
    <message numerus="yes">
        <source>1600年より前と2500年より後の時刻は、地球の自転の遅れ（ΔT）が確かでないため、少なくとも%n分ずれることがあります</source>
        <extracomment>%n the minutes deltaT may move the times by (a lower bound after 2500).</extracomment>
        <translation>
            <numerusform>las horas antes de 1600 y después de 2500 tienen una incertidumbre de al menos %n minuto: el frenado de la rotación terrestre (ΔT) no se conoce mejor</numerusform>
            <numerusform>las horas antes de 1600 y después de 2500 tienen una incertidumbre de al menos %n minutos: el frenado de la rotación terrestre (ΔT) no se conoce mejor</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 の値がありません（ツールキットのオプションで、ガジェットの起動用です）</source>
        <extracomment>%1 the option as given (&quot;-session&quot;).</extracomment>
        <translation>%1 no tiene valor (una opción del kit de herramientas, para iniciar el gadget)</translation>
    </message>
    <message>
        <source>%1 はツールキットのオプションで、ガジェットの起動用です。単独か、ほかのツールキットのオプションと共に使い、--age、--phases などとは使えません</source>
        <extracomment>%1 the option as given (&quot;-display&quot;).</extracomment>
        <translation>%1 es una opción del kit de herramientas, para iniciar el gadget: úsela sola o con otras opciones del kit, no con --age, --phases ni las demás</translation>
    </message>
    <message>
        <source>現在</source>
        <comment>after now</comment>
        <extracomment>What follows &quot;after&quot; in &quot;the phases after now&quot;: the present instant.</extracomment>
        <translation>ahora</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は0000年より前になります</source>
        <extracomment>%1 the option, %2 the instant: &quot;2026-01-01&quot; quoted, or &quot;now&quot;.</extracomment>
        <translation>%1: las fases posteriores a %2 caen antes del año 0000</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は9999年より後になります</source>
        <translation>%1: las fases posteriores a %2 caen después del año 9999</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは0000年より前になります</source>
        <translation>%1: los eventos posteriores a %2 caen antes del año 0000</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは9999年より後になります</source>
        <translation>%1: los eventos posteriores a %2 caen después del año 9999</translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件のイベントは9999年を越えます</source>
        <extracomment>%n how many were asked for, %1 the instant they follow (&quot;2026-01-01&quot; quoted, or now).</extracomment>
        <translation>
            <numerusform>--count: %n evento posterior a %1 pasa del año 9999</numerusform>
            <numerusform>--count: %n eventos posteriores a %1 pasan del año 9999</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件の月相は9999年を越えます</source>
        <translation>
            <numerusform>--count: %n fase posterior a %1 pasa del año 9999</numerusform>
            <numerusform>--count: %n fases posteriores a %1 pasan del año 9999</numerusform>
        </translation>
    </message>
    <message>
        <source>詳しくは &apos;qorva --help&apos; を見てください。</source>
        <translation>Pruebe &apos;qorva --help&apos;.</translation>
    </message>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <extracomment>%1 the option&apos;s name without its dashes.</extracomment>
        <translation>Opción desconocida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; の後に値がありません</source>
        <extracomment>%1 the option as given (&quot;--at&quot;).</extracomment>
        <translation>Falta un valor después de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; に値は付けられません</source>
        <extracomment>%1 the option as given (&quot;--age&quot;), which takes no value.</extracomment>
        <translation>Valor inesperado después de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>年が0000から9999の外です</source>
        <translation>el año está fuera de 0000 a 9999</translation>
    </message>
    <message>
        <source>%1月はありません</source>
        <extracomment>%1 the month as given, two digits.</extracomment>
        <translation>el mes %1 no existe</translation>
    </message>
    <message>
        <source>%1日はありません: %2は%3日までです</source>
        <extracomment>%1 the day as given, two digits; %2 the year and month (&quot;2026-02&quot;); %3 its days.</extracomment>
        <translation>el día %1 no existe: %2 tiene %3 días</translation>
    </message>
    <message>
        <source>%1時は範囲外です（00-23）</source>
        <extracomment>%1 the hour as given, two digits.</extracomment>
        <translation>la hora %1 está fuera de rango (00-23)</translation>
    </message>
    <message>
        <source>%1分は範囲外です（00-59）</source>
        <extracomment>%1 the minute as given, two digits.</extracomment>
        <translation>el minuto %1 está fuera de rango (00-59)</translation>
    </message>
    <message>
        <source>%1秒は範囲外です（00-59）</source>
        <extracomment>%1 the second as given, two digits.</extracomment>
        <translation>el segundo %1 está fuera de rango (00-59)</translation>
    </message>
    <message>
        <source>UTC からの時差が範囲外です（-23:59 から +23:59）</source>
        <translation>desfase UTC fuera de rango (-23:59 a +23:59)</translation>
    </message>
    <message>
        <source>末尾に余分な %1 があります</source>
        <extracomment>%1 what is left over after the time, quoted.</extracomment>
        <translation>%1 inesperado al final</translation>
    </message>
    <message>
        <source>UTC からの時差がなく、現地の時差も分かりません</source>
        <translation>no se dio un desfase UTC y no se conoce el local</translation>
    </message>
    <message>
        <source>その現地時刻はありません（時計がそこを飛ばします）</source>
        <translation>esa hora local no existe (el reloj la salta)</translation>
    </message>
    <message>
        <source>2026-12-24 のような日付か、2026-12-24T14:28:07 のような日付と時刻の後に Z、+09:00 または何も付けない形（現地時刻）が必要です</source>
        <translation>se esperaba una fecha como 2026-12-24, o una fecha y hora como 2026-12-24T14:28:07 seguida de Z, +09:00 o nada para la hora local</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option, %2 its value.</extracomment>
        <translation>%1: &quot;%2&quot; cae fuera de los años 0000 a 9999 en la zona horaria local</translation>
    </message>
    <message>
        <source>%1: 現在は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option (--age or --sky), when the clock&apos;s now is outside the years.</extracomment>
        <translation>%1: ahora cae fuera de los años 0000 a 9999 en la zona horaria local</translation>
    </message>
    <message>
        <source>%1 が2回以上指定されています</source>
        <extracomment>%1 the option (&quot;--at&quot;).</extracomment>
        <translation>%1 se indica más de una vez</translation>
    </message>
    <message>
        <source>--place: &quot;%1&quot; は LAT,LON の形ではありません: 小数点にピリオドを使う2つの数で、緯度は -90 から 90、経度は -180 から 180（北と東が正）</source>
        <extracomment>%1 the value given. LAT,LON is the form of the value, as --help names it.</extracomment>
        <translation>--place: &quot;%1&quot; no es LAT,LON: dos números con punto decimal, latitud de -90 a 90 y longitud de -180 a 180 (norte y este positivos)</translation>
    </message>
    <message>
        <source>--at: 次の月の出、南中または月の入りは9999年より後です</source>
        <translation>--at: la próxima salida, tránsito o puesta de la Luna cae después del año 9999</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は %2 から %3 までの整数ではありません</source>
        <extracomment>%1 the value given, %2 and %3 the smallest and largest count.</extracomment>
        <translation>&quot;%1&quot; no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>余分な引数 &quot;%1&quot;</source>
        <extracomment>%1 the argument, which is not an option.</extracomment>
        <translation>argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--age、--phases、--events、--sky は同時に使えません</source>
        <translation>--age, --phases, --events y --sky no se pueden usar juntas</translation>
    </message>
    <message>
        <source>--json、--at、--from、--count、--place と --format は --age、--phases、--events または --sky と共に使います</source>
        <translation>--json, --at, --from, --count, --place y --format van con --age, --phases, --events o --sky</translation>
    </message>
    <message>
        <source>--from と --count は --phases と --events に使います（--age と --sky には --at）</source>
        <translation>--from y --count van con --phases y --events (para --age y --sky use --at)</translation>
    </message>
    <message>
        <source>--at は --age と --sky に使います（--phases と --events には --from）</source>
        <translation>--at va con --age y --sky (para --phases y --events use --from)</translation>
    </message>
    <message>
        <source>--place は --sky、--events と --age --format waybar に使います</source>
        <translation>--place va con --sky, --events y --age --format waybar</translation>
    </message>
    <message>
        <source>--format は --age（waybar）と --events（ics）に使います</source>
        <translation>--format va con --age (waybar) y --events (ics)</translation>
    </message>
    <message>
        <source>--format と --json は同時に使えません</source>
        <translation>--format y --json no se pueden usar juntas</translation>
    </message>
    <message>
        <source>--format: &quot;%1&quot; は使える形式ではありません（%2）</source>
        <extracomment>%1 the value given, %2 the one format that goes there.</extracomment>
        <translation>--format: &quot;%1&quot; no es un formato conocido (%2)</translation>
    </message>
    <message>
        <source>--format: %1 より後の次の主な月相、月の出または月の入りは9999年より後です</source>
        <extracomment>%1 the instant: &quot;2026-01-01&quot; quoted, or now.</extracomment>
        <translation>--format: la próxima fase principal, salida o puesta de la Luna posterior a %1 cae después del año 9999</translation>
    </message>
    <message>
        <source>出力を書き込めません: %1</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>no se puede escribir la salida: %1</translation>
    </message>
    <message>
        <source>書き込みエラー</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>現在の月齢を1行で出力します。ガジェットと同じ小数2桁の月齢（日）、月相の名前、月面の輝いている部分の割合（%）。例:</source>
        <translation>La edad de la Luna ahora, en una línea: la edad en días con dos decimales (como la muestra el gadget), el nombre de la fase y la parte iluminada del disco en porcentaje, p. ej.</translation>
    </message>
    <message>
        <source>現在ではなく TIME の時点の月齢（または空）を出力します。</source>
        <translation>La edad (o el cielo) en TIME en lugar de ahora.</translation>
    </message>
    <message>
        <source>--age と共に: waybar のカスタムモジュール用の JSON を1行出力します。&quot;text&quot;（月齢）、&quot;alt&quot; と &quot;class&quot;（月相のキー）、&quot;percentage&quot;（輝いている割合 %）、&quot;tooltip&quot;（名前、次の主な月相とそれまでの時間、場所が分かれば月の出と月の入り）。</source>
        <translation>Con --age: una línea JSON para un módulo personalizado de waybar: &quot;text&quot; (la edad), &quot;alt&quot; y &quot;class&quot; (la clave de la fase), &quot;percentage&quot; (porcentaje iluminado) y &quot;tooltip&quot; (el nombre, la próxima fase principal y cuánto falta, y la salida y la puesta de la Luna si se conoce el lugar).</translation>
    </message>
    <message>
        <source>次の主な月相を1行に1つずつ出力します。ロケールの短い形式による現地の日付と時刻、固定のキー（new-moon, first-quarter, full-moon, last-quarter）、名前。例:</source>
        <translation>Las próximas fases principales, una por línea: la fecha y la hora locales en el formato corto de la configuración regional, una clave fija (new-moon, first-quarter, full-moon, last-quarter) y el nombre, p. ej.</translation>
    </message>
    <message>
        <source>次の月相、近地点、遠地点、月食と日食を時刻の順に1行に1つずつ出力します。時刻（食は食の最大）、固定のキー（月相のキー、perigee, apogee, lunar-eclipse, solar-eclipse）、名前と詳細: distance=KM（地球の中心から月の中心まで。満月、近地点、遠地点）、supermoon=true|false（360000 km 未満の満月）、月食では kind=penumbral|partial|total、各段階の分数（penumbral=, partial=, total=）と visible=true|false（場所が分かるとき、食の最大にその場所で月が地平線の上にあるか）、日食では kind と、場所が分かるときそこから見える様子。</source>
        <translation>Las próximas fases, perigeos, apogeos y eclipses de Luna y de Sol en orden cronológico, uno por línea: la hora (en un eclipse, su máximo), una clave fija (las de las fases, perigee, apogee, lunar-eclipse, solar-eclipse), el nombre y detalles: distance=KM (del centro de la Tierra al de la Luna, en lunas llenas, perigeos y apogeos), supermoon=true|false (una luna llena a menos de 360000 km), en los eclipses de Luna kind=penumbral|partial|total, los minutos de cada una de sus fases (penumbral=, partial=, total=) y visible=true|false (la Luna sobre el horizonte del lugar en el máximo, si se conoce el lugar), en los eclipses de Sol kind y, si se conoce el lugar, lo que se ve desde allí.</translation>
    </message>
    <message>
        <source>--events と共に: カレンダープログラム用の iCalendar ファイル（RFC 5545）を出力します。イベントごとに UTC の時刻、名前と詳細。次のように作り、moon.ics をカレンダープログラムに読み込みます:</source>
        <translation>Con --events: un archivo iCalendar (RFC 5545) para programas de calendario, un evento por cada uno con su hora en UTC, su nombre y sus detalles. Créelo como se muestra abajo y luego importe moon.ics en el programa de calendario:</translation>
    </message>
    <message>
        <source>現在より後ではなく TIME より後の月相またはイベントを出力します。</source>
        <translation>Las fases o eventos posteriores a TIME en lugar de posteriores a ahora.</translation>
    </message>
    <message>
        <source>出力する数。1から10000まで（既定は月相4、イベント8）。</source>
        <translation>Cuántos, de 1 a 10000 (por omisión 4 fases, 8 eventos).</translation>
    </message>
    <message>
        <source>同じ内容を JSON で出力します。--age では1つのオブジェクト、--phases と --events ではオブジェクトのリスト。フィールド: &quot;time&quot;（UTC からの時差付きの ISO 8601）、&quot;age&quot;（表示どおり）、&quot;phase&quot;（new-moon, waxing-crescent, first-quarter, waxing-gibbous, full-moon, waning-gibbous, last-quarter, waning-crescent）、&quot;name&quot;、&quot;illumination&quot;（0から1）、&quot;principal&quot;（新月、上弦、満月、下弦の前後でガジェットの絵が白くなるとき true）。月相は &quot;time&quot;、&quot;phase&quot;、&quot;name&quot;、イベントは &quot;time&quot;、&quot;event&quot;、&quot;name&quot; と、上と同じく &quot;distance&quot;、&quot;supermoon&quot;、&quot;kind&quot;、&quot;duration&quot;（分単位の {&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;}）、&quot;visible&quot;。</source>
        <translation>Lo mismo en JSON: para --age un objeto, para --phases y --events una lista de objetos. Campos: &quot;time&quot; (ISO 8601 con el desfase UTC), &quot;age&quot; (como se muestra), &quot;phase&quot; (new-moon, waxing-crescent, first-quarter, waxing-gibbous, full-moon, waning-gibbous, last-quarter, waning-crescent), &quot;name&quot;, &quot;illumination&quot; (de 0 a 1) y &quot;principal&quot; (true cerca de la luna nueva, los cuartos y la luna llena, cuando la imagen del gadget se vuelve blanca); una fase tiene &quot;time&quot;, &quot;phase&quot; y &quot;name&quot;; un evento tiene &quot;time&quot;, &quot;event&quot;, &quot;name&quot; y, como arriba, &quot;distance&quot;, &quot;supermoon&quot;, &quot;kind&quot;, &quot;duration&quot; ({&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;} en minutos) y &quot;visible&quot;.</translation>
    </message>
    <message>
        <source>あなたの場所から見た月: 次の月の出、南中（最も高くなるとき。真南または真北）と月の入りの現地時刻、現在の位置（高度と方位）と距離。--json では1つのオブジェクト: &quot;time&quot;、&quot;place&quot;（{&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option、settings または time-zone}、または null）、&quot;altitude&quot; と &quot;azimuth&quot;（度。方位は北から東回り）、&quot;distance&quot;（km、中心から中心まで）、&quot;rise&quot;、&quot;transit&quot;、&quot;set&quot;（UTC からの時差付きの ISO 8601。35日以内にないときは null）。</source>
        <translation>La Luna desde su lugar: la próxima salida, el tránsito (cuando está más alta, al sur o al norte) y la puesta en hora local, dónde está ahora (altura y dirección) y su distancia. Con --json un objeto: &quot;time&quot;, &quot;place&quot; ({&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option, settings o time-zone}, o null), &quot;altitude&quot; y &quot;azimuth&quot; (grados, desde el norte hacia el este), &quot;distance&quot; (km, de centro a centro), &quot;rise&quot;, &quot;transit&quot;, &quot;set&quot; (ISO 8601 con el desfase UTC, null si no hay ninguno en 35 días).</translation>
    </message>
    <message>
        <source>--sky、--events と waybar の行に使う場所。10進の度で、北と東が正。例: 35.68,139.69 または -33.87,151.21。指定がなければオプションの場所（設定ファイルの Latitude と Longitude）、それもなければタイムゾーンの場所（おおよそ: その主な都市）。</source>
        <translation>El lugar para --sky, --events y la línea de waybar en grados decimales, norte y este positivos, p. ej. 35.68,139.69 o -33.87,151.21. Sin ella, el lugar de las opciones (Latitude y Longitude en el archivo de configuración); si no, el de la zona horaria (aproximado: su ciudad principal).</translation>
    </message>
    <message>
        <source>専用の設定ファイル（NAME.ini）、自動起動の項目とロックを持つガジェットを起動します。NAME は1から64文字の英字、数字、- と _ で、- で始まらないもの。上のオプションと共に使うと、場所を読む設定ファイルを選びます。</source>
        <translation>Inicia un gadget con su propio archivo de configuración (NAME.ini), su propia entrada de inicio automático y su propio bloqueo; NAME tiene de 1 a 64 letras, dígitos, - y _, y no empieza por -. Con las opciones de arriba, elige el archivo de configuración cuyo lugar usan.</translation>
    </message>
    <message>
        <source>このテキストを表示します。</source>
        <translation>Muestra este texto.</translation>
    </message>
    <message>
        <source>バージョンを表示します。</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>使い方:</source>
        <extracomment>The word before the forms of the command, as manuals of the language write it.</extracomment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>オプションなしで起動すると、月を表示する小さなウィンドウ（ガジェット）が開きます。次のオプションは答えを出力して終了し、ディスプレイを必要としません。</source>
        <translation>Sin opciones, Qorva inicia el gadget, una pequeña ventana que muestra la Luna. Las opciones siguientes imprimen su respuesta y terminan; no necesitan pantalla.</translation>
    </message>
    <message>
        <source>TIME は0000年から9999年までの ISO 8601 の日付、または日付と時刻です。例:</source>
        <translation>TIME es una fecha o una fecha y hora ISO 8601 en los años 0000 a 9999:</translation>
    </message>
    <message>
        <source>Z や時差がなければ現地時刻です。日付だけなら、その日の最初の瞬間（午前0時。時計が午前0時を飛ばす日は時計が進む瞬間）です。JSON では各月相の時刻は秒単位で1つ: --from にその時刻を与えると次の月相から出力します。現地の時差が分単位でないか +-23:59 を超えるとき、JSON の時刻は Z 付きの UTC です。時刻は1600年から2500年まで約1分の精度です。その外では、ΔT によってどれだけずれうるかを標準エラーに出力します。</source>
        <translation>Sin Z ni desfase es la hora local; una fecha sola es el primer instante de ese día (su medianoche o, donde el reloj se salta la medianoche, el momento del salto). En JSON cada fase tiene una hora al segundo: --from con esa hora lista la siguiente. Donde el desfase local no es de minutos enteros o pasa de +-23:59, las horas JSON van en UTC con Z. Las horas son exactas a un minuto en los años 1600 a 2500; fuera de ellos, una nota en stderr dice cuánto puede moverlas deltaT.</translation>
    </message>
    <message>
        <source>テキストはガジェットと同じ言語です: 日本語または C のロケールでは日本語、それ以外ではロケールの翻訳、翻訳がなければ英語（LC_ALL、LC_MESSAGES、LANG。ロケールが C でなければ LANGUAGE の一覧が先）。日付、時刻と数はロケールに従います。出力は UTF-8 です。</source>
        <translation>Los textos están en el idioma del gadget: japonés con una configuración regional japonesa o C, si no la traducción para la configuración regional, inglés si no la hay (LC_ALL, LC_MESSAGES, LANG; primero la lista de LANGUAGE, salvo con C). Las fechas, horas y números siguen la configuración regional. La salida es UTF-8.</translation>
    </message>
    <message>
        <source>終了ステータス: 0 完了、1 出力を書き込めなかった、2 不正なオプションまたは値。</source>
        <translation>Estado de salida: 0 hecho, 1 no se pudo escribir la salida, 2 una opción o un valor incorrecto.</translation>
    </message>
    <message>
        <source>--instance: &quot;%1&quot; は単純な名前ではありません: 英字、数字、- と _ の64文字までで、- で始まらないもの</source>
        <extracomment>%1 the name given.</extracomment>
        <translation>--instance: &quot;%1&quot; no es un nombre simple: letras, dígitos, - y _, sin empezar por -, 64 como máximo</translation>
    </message>
    <message>
        <source>--instance: 名前が必要です（英字、数字、- と _）</source>
        <translation>--instance: se necesita un nombre (letras, dígitos, - y _)</translation>
    </message>
</context>
<context>
    <name>EventCalendar</name>
    <message>
        <source>地球からの距離 %1 km</source>
        <translation>Distancia a la Tierra: %1 km</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>Superluna</translation>
    </message>
    <message>
        <source>半影食の始まり %1</source>
        <translation>Comienzo de la fase penumbral %1</translation>
    </message>
    <message>
        <source>部分食の始まり %1</source>
        <translation>Comienzo de la fase parcial %1</translation>
    </message>
    <message>
        <source>皆既食の始まり %1</source>
        <translation>Comienzo de la totalidad %1</translation>
    </message>
    <message>
        <source>食の最大 %1</source>
        <translation>Máximo del eclipse %1</translation>
    </message>
    <message>
        <source>皆既食の終わり %1</source>
        <translation>Fin de la totalidad %1</translation>
    </message>
    <message>
        <source>部分食の終わり %1</source>
        <translation>Fin de la fase parcial %1</translation>
    </message>
    <message>
        <source>半影食の終わり %1</source>
        <translation>Fin de la fase penumbral %1</translation>
    </message>
    <message>
        <source>この場所から見えます（食の最大に月が地平線の上）</source>
        <translation>Visible desde su lugar (la Luna está sobre el horizonte en el máximo)</translation>
    </message>
    <message>
        <source>この場所からは見えません（食の最大に月が地平線の下）</source>
        <translation>No visible desde su lugar (la Luna está bajo el horizonte en el máximo)</translation>
    </message>
    <message>
        <source>%1（スーパームーン）</source>
        <translation>%1 (superluna)</translation>
    </message>
    <message>
        <source>この場所からは見えません（月が太陽にかからないか、太陽が地平線の下）</source>
        <translation>No visible desde este lugar (allí la Luna no tapa el Sol, o el Sol está bajo el horizonte)</translation>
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
        <translation>Eclipse lunar penumbral</translation>
    </message>
    <message>
        <source>部分月食</source>
        <translation>Eclipse lunar parcial</translation>
    </message>
    <message>
        <source>皆既月食</source>
        <translation>Eclipse lunar total</translation>
    </message>
    <message numerus="yes">
        <source>%n日後</source>
        <translation>
            <numerusform>en %n día</numerusform>
            <numerusform>en %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n時間後</source>
        <translation>
            <numerusform>en %n hora</numerusform>
            <numerusform>en %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n分後</source>
        <translation>
            <numerusform>en %n minuto</numerusform>
            <numerusform>en %n minutos</numerusform>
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
        <translation>mié</translation>
    </message>
    <message>
        <source>木</source>
        <translation>jue</translation>
    </message>
    <message>
        <source>金</source>
        <translation>vie</translation>
    </message>
    <message>
        <source>土</source>
        <translation>sáb</translation>
    </message>
    <message>
        <source>日</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>1月</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>8月</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>9月</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>%1年%2</source>
        <extracomment>%1 the year, %2 the month&apos;s name</extracomment>
        <translation>%2 de %1</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>Superluna</translation>
    </message>
    <message>
        <source>見える</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>見えない</source>
        <translation>no visible</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 月齢 %2</source>
        <extracomment>%1 the date, %2 the Moon&apos;s age</extracomment>
        <translation>%1 edad %2</translation>
    </message>
    <message>
        <source>%2%3日 %1</source>
        <extracomment>%1 the weekday, %2 the month, %3 the day of the month: &quot;Thursday 24 December&quot;</extracomment>
        <translation>%1 %3 de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a day, %2 its events</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>これからの出来事</source>
        <translation>Próximos eventos</translation>
    </message>
    <message>
        <source>前の月</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>次の月</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>前の月 (Page Up)</source>
        <translation>Mes anterior (Re Pág)</translation>
    </message>
    <message>
        <source>次の月 (Page Down)</source>
        <translation>Mes siguiente (Av Pág)</translation>
    </message>
    <message>
        <source>選んだ日</source>
        <translation>Día elegido</translation>
    </message>
    <message>
        <source>★ スーパームーン&#x3000;◐ 月食&#x3000;☀ 日食&#x3000;各日%1の月：白は主な月相の近く、灰色の影は新月の近く</source>
        <extracomment>%1 the evening hour the pictures show</extracomment>
        <translation>★ superluna  ◐ eclipse lunar  ☀ eclipse solar  Luna a las %1: blanca cerca de una fase principal, gris cerca de la luna nueva</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>  </translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>Salida de la Luna %1</translation>
    </message>
    <message>
        <source>月の出なし</source>
        <translation>La Luna no sale</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <comment>after the moonrise and a comma</comment>
        <translation>puesta de la Luna %1</translation>
    </message>
    <message>
        <source>月の入りなし</source>
        <comment>after the moonrise and a comma</comment>
        <translation>la Luna no se pone</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>Eclipse solar parcial</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>Eclipse solar anular</translation>
    </message>
    <message>
        <source>皆既日食</source>
        <translation>Eclipse solar total</translation>
    </message>
    <message>
        <source>金環皆既日食</source>
        <translation>Eclipse solar híbrido</translation>
    </message>
    <message>
        <source>ここからは見えない</source>
        <translation>No visible desde aquí</translation>
    </message>
    <message>
        <source>皆既食</source>
        <translation>total</translation>
    </message>
    <message>
        <source>金環食</source>
        <translation>anular</translation>
    </message>
    <message>
        <source>部分食</source>
        <translation>parcial</translation>
    </message>
    <message>
        <source>ここから：%1 %2%、%3〜%4</source>
        <extracomment>%1 the kind of solar eclipse seen from the place, %2 the part of the Sun&apos;s disc covered at most in per cent, %3 and %4 the local times of first and last contact</extracomment>
        <translation>Desde aquí: %1, %2 %, %3–%4</translation>
    </message>
</context>
<context>
    <name>MoonDetailsWindow</name>
    <message>
        <source>月の情報</source>
        <translation>Datos de la Luna</translation>
    </message>
    <message>
        <source>月齢</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>月相</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>輝面比</source>
        <translation>Iluminada</translation>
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
        <translation>Luna nueva</translation>
    </message>
    <message>
        <source>上弦前の月</source>
        <translation>Luna creciente</translation>
    </message>
    <message>
        <source>上弦の月</source>
        <translation>Cuarto creciente</translation>
    </message>
    <message>
        <source>満月前の月</source>
        <translation>Gibosa creciente</translation>
    </message>
    <message>
        <source>満月</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <source>満月後の月</source>
        <translation>Gibosa menguante</translation>
    </message>
    <message>
        <source>下弦の月</source>
        <translation>Cuarto menguante</translation>
    </message>
    <message>
        <source>下弦後の月</source>
        <translation>Luna menguante</translation>
    </message>
</context>
<context>
    <name>MoonWindow</name>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>No se pudo guardar la configuración.</translation>
    </message>
    <message>
        <source>月齢 </source>
        <translation>Edad lunar </translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <extracomment>%1 the phase&apos;s name, %2 the lit part in whole per cent.</extracomment>
        <translation>%1, iluminada al %2 %</translation>
    </message>
    <message>
        <source>%1 %2（%3）</source>
        <extracomment>%1 the principal phase, %2 its local date and time, %3 how long until it.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>月、月齢 %1日、%2、輝面 %3%</source>
        <extracomment>What a screen reader says for the gadget: %1 the age in days, %2 the phase&apos;s name, %3 the lit part in whole per cent.</extracomment>
        <translation>Luna, edad %1 días, %2, iluminada al %3 %</translation>
    </message>
    <message>
        <source>オプション(&amp;O)...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>月の情報(&amp;I)...</source>
        <translation>Datos de la &amp;Luna...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>A&amp;yuda...</translation>
    </message>
    <message>
        <source>スタートアップに登録(&amp;R)</source>
        <translation>&amp;Ejecutar al iniciar sesión</translation>
    </message>
    <message>
        <source>スタートアップの解除(&amp;D)</source>
        <translation>No e&amp;jecutar al iniciar sesión</translation>
    </message>
    <message>
        <source>Qorvaについて(&amp;A)...</source>
        <translation>&amp;Acerca de Qorva...</translation>
    </message>
    <message>
        <source>南半球から見る(&amp;S)</source>
        <translation>Vista desde el hemisferio &amp;sur</translation>
    </message>
    <message>
        <source>見たままの向き(&amp;V)</source>
        <translation>Como se &amp;ve desde aquí</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>Sal&amp;ir</translation>
    </message>
    <message>
        <source>Qorva を終了します</source>
        <translation>Qorva se cerrará.</translation>
    </message>
    <message>
        <source>Qorva のデータファイルではありません</source>
        <translation>No es un archivo de datos de Qorva.</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation>No se encontró el archivo de ayuda.</translation>
    </message>
    <message>
        <source>ヘルプファイルを開けませんでした。</source>
        <translation>No se pudo abrir el archivo de ayuda.</translation>
    </message>
    <message>
        <source>コンピュータ起動時にQorvaを自動起動するようにしますか？</source>
        <translation>¿Iniciar Qorva automáticamente al iniciar sesión?</translation>
    </message>
    <message>
        <source>スタートアップに登録できませんでした。</source>
        <translation>No se pudo configurar el inicio de Qorva al iniciar sesión.</translation>
    </message>
    <message>
        <source>コンピュータ起動時のQorvaの自動起動を削除しますか？</source>
        <translation>¿Dejar de iniciar Qorva automáticamente al iniciar sesión?</translation>
    </message>
    <message>
        <source>Qorva Version %1</source>
        <extracomment>%1 the version number.</extracomment>
        <translation>Qorva versión %1</translation>
    </message>
    <message>
        <source>場所(&amp;P)...</source>
        <translation>Lu&amp;gar...</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>満月(&amp;F)</source>
        <translation>Luna &amp;llena</translation>
    </message>
    <message>
        <source>新月(&amp;N)</source>
        <translation>Luna &amp;nueva</translation>
    </message>
    <message>
        <source>上弦と下弦(&amp;Q)</source>
        <translation>Cuarto &amp;creciente y menguante</translation>
    </message>
    <message>
        <source>スーパームーン(&amp;S)</source>
        <translation>&amp;Superluna</translation>
    </message>
    <message>
        <source>この場所から見える月食(&amp;E)</source>
        <translation>&amp;Eclipse de Luna visible aquí</translation>
    </message>
    <message>
        <source>月の出(&amp;R)</source>
        <translation>Salida de la L&amp;una</translation>
    </message>
    <message>
        <source>1時間後に%1が始まります</source>
        <translation>%1 comienza dentro de una hora</translation>
    </message>
    <message>
        <source>月の出</source>
        <translation>Salida de la Luna</translation>
    </message>
    <message>
        <source>%1から昇ります</source>
        <translation>Sale por el %1</translation>
    </message>
    <message>
        <source>お知らせ(&amp;N)</source>
        <translation>&amp;Notificaciones</translation>
    </message>
    <message>
        <source>カレンダーに書き出す(&amp;C)...</source>
        <translation>E&amp;xportar a calendario...</translation>
    </message>
    <message>
        <source>カレンダーに書き出す</source>
        <translation>Exportar a calendario</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>Archivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>カレンダーを書き出せませんでした。</source>
        <translation>No se pudo escribir el calendario.</translation>
    </message>
    <message>
        <source>この場所から見える日食(&amp;O)</source>
        <translation>Eclipse de S&amp;ol visible aquí</translation>
    </message>
    <message>
        <source>1時間後にこの場所で日食が始まります</source>
        <translation>Un eclipse de Sol comienza aquí dentro de una hora</translation>
    </message>
    <message>
        <source>この場所で日食が始まります</source>
        <translation>Un eclipse de Sol comienza aquí ahora</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 the version number</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>フォント名:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>月齢を表示する(&amp;A)</source>
        <translation>Mostrar la &amp;edad lunar</translation>
    </message>
    <message>
        <source>高さ(&amp;H):</source>
        <translation>&amp;Altura:</translation>
    </message>
    <message>
        <source>最前面表示を行う(&amp;T)</source>
        <translation>Siempre enci&amp;ma</translation>
    </message>
    <message>
        <source>背景(&amp;W)</source>
        <translation>&amp;Fondo:</translation>
    </message>
    <message>
        <source>文字(&amp;X)</source>
        <translation>Te&amp;xto:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>PlaceDialog</name>
    <message>
        <source>場所</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>絞り込み(&amp;F):</source>
        <translation>&amp;Filtrar:</translation>
    </message>
    <message>
        <source>場所の一覧(&amp;L):</source>
        <translation>&amp;Lugares:</translation>
    </message>
    <message>
        <source>タイムゾーンの表 %1 を読めないため、一覧は空です。</source>
        <translation>La lista está vacía: no se puede leer la tabla de zonas horarias %1.</translation>
    </message>
    <message>
        <source>緯度(&amp;A):</source>
        <translation>L&amp;atitud:</translation>
    </message>
    <message>
        <source>経度(&amp;G):</source>
        <translation>Lon&amp;gitud:</translation>
    </message>
    <message>
        <source>度で、北緯と東経は正、南緯と西経は負の数。両方空ならタイムゾーンの場所。</source>
        <translation>Grados: norte y este positivos, sur y oeste negativos. Ambos vacíos: el lugar de la zona horaria.</translation>
    </message>
    <message>
        <source>タイムゾーンの場所(&amp;T)</source>
        <translation>De la &amp;zona horaria</translation>
    </message>
    <message>
        <source>システムのタイムゾーンが決まっていないため、その場所は分かりません。</source>
        <translation>El sistema no indica ninguna zona horaria, así que no hay lugar que tomar de ella.</translation>
    </message>
    <message>
        <source>タイムゾーン %1 には都市がないため、その場所は分かりません。</source>
        <translation>La zona horaria %1 no tiene ciudad, así que no hay lugar que tomar de ella.</translation>
    </message>
    <message>
        <source>数として読めません（小数点は「%1」）</source>
        <translation>No es un número (el separador decimal es «%1»)</translation>
    </message>
    <message>
        <source>緯度は %1〜%2 です</source>
        <translation>La latitud debe estar entre %1 y %2</translation>
    </message>
    <message>
        <source>経度は %1〜%2 です</source>
        <translation>La longitud debe estar entre %1 y %2</translation>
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
        <translation>Introduzca también la latitud o deje ambas vacías</translation>
    </message>
    <message>
        <source>経度も入れるか、両方を空にしてください</source>
        <translation>Introduzca también la longitud o deje ambas vacías</translation>
    </message>
    <message>
        <source>%1（概略）、タイムゾーン %2 から</source>
        <extracomment>%1 the city as written (&quot;Tokyo&quot;), %2 the time zone&apos;s ID (&quot;Asia/Tokyo&quot;)</extracomment>
        <translation>%1 (aproximadamente), según la zona horaria %2</translation>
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
        <translation>Muestra la fase y la edad de la Luna</translation>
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
        <translation>sobre el horizonte, %1° %2</translation>
    </message>
    <message>
        <source>地平線の下</source>
        <translation>bajo el horizonte</translation>
    </message>
    <message>
        <source>（タイムゾーンからの推定）</source>
        <translation> (estimado por la zona horaria)</translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>Salida %1</translation>
    </message>
    <message>
        <source>南中 %1</source>
        <translation>Tránsito %1</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <translation>Puesta %1</translation>
    </message>
    <message>
        <source>一日中出ている</source>
        <translation>Sobre el horizonte todo el día</translation>
    </message>
    <message>
        <source>一日中地平線の下</source>
        <translation>Bajo el horizonte todo el día</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>月の絵: %1、輝面比%2%</source>
        <translation>Imagen de la Luna: %1, iluminada al %2 %</translation>
    </message>
    <message>
        <source>、この場所から見た向き</source>
        <translation>, orientada como se ve desde aquí</translation>
    </message>
    <message>
        <source>、南半球から見た向き</source>
        <translation>, vista desde el hemisferio sur</translation>
    </message>
    <message>
        <source>この場所から見た月</source>
        <translation>La Luna desde su lugar</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>明日</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>現在</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>月の出と月の入り、月の位置は、メニューの「場所...」で場所を決めると出ます。</source>
        <translation>La salida, la puesta y la posición de la Luna aparecen aquí cuando indica su lugar con «Lugar...» en el menú.</translation>
    </message>
</context>
<context>
    <name>SolarEclipse</name>
    <message>
        <source>皆既日食</source>
        <translation>Eclipse solar total</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>Eclipse solar anular</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>Eclipse solar parcial</translation>
    </message>
    <message>
        <source>%1、太陽の%2%が隠れる</source>
        <extracomment>%1 the kind of eclipse seen, %2 the part of the Sun&apos;s disc covered at most, in per cent</extracomment>
        <translation>%1, %2 % del Sol cubierto</translation>
    </message>
    <message>
        <source>始め %1（太陽の高度 %2°）</source>
        <extracomment>%1 the first contact&apos;s time, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>comienza %1 (Sol a %2°)</translation>
    </message>
    <message>
        <source>皆既 %1〜%2</source>
        <extracomment>%1 and %2 the times the Moon covers the whole Sun from and to</extracomment>
        <translation>totalidad %1–%2</translation>
    </message>
    <message>
        <source>金環 %1〜%2</source>
        <translation>fase anular %1–%2</translation>
    </message>
    <message>
        <source>最大 %1（%2°）</source>
        <extracomment>%1 the time of the greatest eclipse seen, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>máximo %1 (%2°)</translation>
    </message>
    <message>
        <source>終わり %1（%2°）</source>
        <extracomment>%1 the last contact&apos;s time, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>termina %1 (%2°)</translation>
    </message>
    <message>
        <source>日出帯食</source>
        <translation>al salir el Sol</translation>
    </message>
    <message>
        <source>日没帯食</source>
        <translation>al ponerse el Sol</translation>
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
        <translation>No mire nunca al Sol sin gafas para eclipses o un filtro solar adecuado.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 で既に動いています</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>ya se está ejecutando con %1</translation>
    </message>
    <message>
        <source>%1 で既に動いています。前面に出しました</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>ya se está ejecutando con %1; se ha traído al frente</translation>
    </message>
    <message>
        <source>%1 で既に動いていますが、どこで動いているかは %2 にもシステムのロックの表にも書かれていません</source>
        <extracomment>%1 the settings file, %2 the lock file.</extracomment>
        <translation>ya se está ejecutando con %1, pero ni %2 ni la tabla de bloqueos del sistema dicen dónde</translation>
    </message>
    <message>
        <source>%1 で既に動いています（ディスプレイ %2）</source>
        <extracomment>%1 the settings file, %2 the display the running gadget is on.</extracomment>
        <translation>ya se está ejecutando con %1 en la pantalla %2</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; を無視します: 倍率は0より大きく%3以下の数でなければなりません</source>
        <extracomment>%1 the variable&apos;s name, %2 its value, %3 the largest factor (8).</extracomment>
        <translation>se ignora %1=&quot;%2&quot;: un factor de escala debe ser un número mayor que 0 y como máximo %3</translation>
    </message>
    <message>
        <source>このガジェットが動いている場所を書き留められません（%1）。2回目の起動ではシステムのロックの表から探します</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>no se puede anotar dónde se ejecuta este gadget (%1); un segundo inicio lo buscará en la tabla de bloqueos del sistema</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（&quot;%1&quot; を開けません）。DISPLAY と X サーバーが動いているかを確かめてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY).</extracomment>
        <translation>no hay ninguna pantalla X en la que mostrar el gadget (no se puede abrir &quot;%1&quot;); compruebe DISPLAY y que el servidor X esté en marcha</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（DISPLAY が設定されていません）。デスクトップのセッションから起動してください</source>
        <translation>no hay ninguna pantalla X en la que mostrar el gadget (DISPLAY no está definida); inícielo desde una sesión de escritorio</translation>
    </message>
    <message>
        <source>ディスプレイ &quot;%1&quot; は1ピクセルあたり%2ビットです。ウィンドウは15ビット以上でしか描けないため、ガジェットは空白のままになります。X サーバーを1ピクセルあたり16ビットか24ビットで動かしてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY), %2 its bits per pixel.</extracomment>
        <translation>la pantalla &quot;%1&quot; tiene %2 bits por píxel; las ventanas solo se pueden dibujar con 15 bits o más, así que el gadget quedaría en blanco. Ejecute el servidor X con 16 o 24 bits por píxel</translation>
    </message>
    <message>
        <source>他のガジェットが %1 を使っていないことを確かめられません（ロックなし: %2）。このまま起動します</source>
        <extracomment>%1 the settings file, %2 why it could not be locked.</extracomment>
        <translation>no se puede asegurar que ningún otro gadget use %1 (sin bloqueo: %2); se inicia de todos modos</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>翻訳ファイル %1 を読めません。正しい .qm ファイルではありません</source>
        <extracomment>%1 the file&apos;s path.</extracomment>
        <translation>no se puede leer la traducción %1; no es un archivo .qm válido</translation>
    </message>
</context>
</TS>
