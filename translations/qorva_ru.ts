<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ja">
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
Восход Луны %1, заход Луны %2</translation>
    </message>
    <message>
        <source> (設定)</source>
        <translation> (настройки)</translation>
    </message>
    <message>
        <source> (タイムゾーンからの推定)</source>
        <translation> (по часовому поясу, приблизительно)</translation>
    </message>
    <message>
        <source>場所が分からないため、月の出・月の入りと方角は出せません。
--place 緯度,経度 で指定するか、オプションの「場所」で設定してください。
</source>
        <translation>Место неизвестно, поэтому нет ни восхода и захода Луны, ни направления.
Укажите его с помощью --place ШИРОТА,ДОЛГОТА или в разделе «Место» параметров.
</translation>
    </message>
    <message>
        <source>地球からの距離: %1 km</source>
        <translation>Расстояние: %1 км</translation>
    </message>
    <message>
        <source>場所: %1</source>
        <translation>Место: %1</translation>
    </message>
    <message>
        <source>35日以内になし</source>
        <translation>нет в ближайшие 35 дней</translation>
    </message>
    <message>
        <source>月の出: %1</source>
        <translation>Восход Луны: %1</translation>
    </message>
    <message>
        <source>南中: %1</source>
        <translation>Кульминация: %1</translation>
    </message>
    <message>
        <source>月の入り: %1</source>
        <translation>Заход Луны: %1</translation>
    </message>
    <message>
        <source>現在: %1</source>
        <translation>Сейчас: %1</translation>
    </message>
    <message numerus="yes">
        <source>1600年より前と2500年より後の時刻は、地球の自転の遅れ（ΔT）が確かでないため、少なくとも%n分ずれることがあります</source>
        <extracomment>%n the minutes deltaT may move the times by (a lower bound after 2500).</extracomment>
        <translation>
            <numerusform>время до 1600 и после 2500 года неточно как минимум на %n минуту: замедление вращения Земли (ΔT) точнее не известно</numerusform>
            <numerusform>время до 1600 и после 2500 года неточно как минимум на %n минуты: замедление вращения Земли (ΔT) точнее не известно</numerusform>
            <numerusform>время до 1600 и после 2500 года неточно как минимум на %n минут: замедление вращения Земли (ΔT) точнее не известно</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 の値がありません（ツールキットのオプションで、ガジェットの起動用です）</source>
        <extracomment>%1 the option as given (&quot;-session&quot;).</extracomment>
        <translation>у %1 нет значения (это параметр инструментария, для запуска гаджета)</translation>
    </message>
    <message>
        <source>%1 はツールキットのオプションで、ガジェットの起動用です。単独か、ほかのツールキットのオプションと共に使い、--age、--phases などとは使えません</source>
        <extracomment>%1 the option as given (&quot;-display&quot;).</extracomment>
        <translation>%1 — параметр инструментария, для запуска гаджета: указывайте его отдельно или с другими параметрами инструментария, но не с --age, --phases и остальными</translation>
    </message>
    <message>
        <source>現在</source>
        <comment>after now</comment>
        <extracomment>What follows &quot;after&quot; in &quot;the phases after now&quot;: the present instant.</extracomment>
        <translation>текущего момента</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は0000年より前になります</source>
        <extracomment>%1 the option, %2 the instant: &quot;2026-01-01&quot; quoted, or &quot;now&quot;.</extracomment>
        <translation>%1: фазы после %2 приходятся на время до 0000 года</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は9999年より後になります</source>
        <translation>%1: фазы после %2 приходятся на время после 9999 года</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは0000年より前になります</source>
        <translation>%1: события после %2 приходятся на время до 0000 года</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは9999年より後になります</source>
        <translation>%1: события после %2 приходятся на время после 9999 года</translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件のイベントは9999年を越えます</source>
        <extracomment>%n how many were asked for, %1 the instant they follow (&quot;2026-01-01&quot; quoted, or now).</extracomment>
        <translation>
            <numerusform>--count: %n событие после %1 выходит за 9999 год</numerusform>
            <numerusform>--count: %n события после %1 выходят за 9999 год</numerusform>
            <numerusform>--count: %n событий после %1 выходят за 9999 год</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件の月相は9999年を越えます</source>
        <translation>
            <numerusform>--count: %n фаза после %1 выходит за 9999 год</numerusform>
            <numerusform>--count: %n фазы после %1 выходят за 9999 год</numerusform>
            <numerusform>--count: %n фаз после %1 выходят за 9999 год</numerusform>
        </translation>
    </message>
    <message>
        <source>詳しくは &apos;qorva --help&apos; を見てください。</source>
        <translation>Попробуйте «qorva --help».</translation>
    </message>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <extracomment>%1 the option&apos;s name without its dashes.</extracomment>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; の後に値がありません</source>
        <extracomment>%1 the option as given (&quot;--at&quot;).</extracomment>
        <translation>Нет значения после «%1».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; に値は付けられません</source>
        <extracomment>%1 the option as given (&quot;--age&quot;), which takes no value.</extracomment>
        <translation>Лишнее значение после «%1».</translation>
    </message>
    <message>
        <source>年が0000から9999の外です</source>
        <translation>год вне диапазона 0000–9999</translation>
    </message>
    <message>
        <source>%1月はありません</source>
        <extracomment>%1 the month as given, two digits.</extracomment>
        <translation>месяца %1 не существует</translation>
    </message>
    <message>
        <source>%1日はありません: %2は%3日までです</source>
        <extracomment>%1 the day as given, two digits; %2 the year and month (&quot;2026-02&quot;); %3 its days.</extracomment>
        <translation>дня %1 не существует: в %2 дней %3</translation>
    </message>
    <message>
        <source>%1時は範囲外です（00-23）</source>
        <extracomment>%1 the hour as given, two digits.</extracomment>
        <translation>час %1 вне диапазона (00-23)</translation>
    </message>
    <message>
        <source>%1分は範囲外です（00-59）</source>
        <extracomment>%1 the minute as given, two digits.</extracomment>
        <translation>минута %1 вне диапазона (00-59)</translation>
    </message>
    <message>
        <source>%1秒は範囲外です（00-59）</source>
        <extracomment>%1 the second as given, two digits.</extracomment>
        <translation>секунда %1 вне диапазона (00-59)</translation>
    </message>
    <message>
        <source>UTC からの時差が範囲外です（-23:59 から +23:59）</source>
        <translation>смещение от UTC вне диапазона (от -23:59 до +23:59)</translation>
    </message>
    <message>
        <source>末尾に余分な %1 があります</source>
        <extracomment>%1 what is left over after the time, quoted.</extracomment>
        <translation>лишнее %1 в конце</translation>
    </message>
    <message>
        <source>UTC からの時差がなく、現地の時差も分かりません</source>
        <translation>смещение от UTC не указано, а местное неизвестно</translation>
    </message>
    <message>
        <source>その現地時刻はありません（時計がそこを飛ばします）</source>
        <translation>такого местного времени нет (часы его пропускают)</translation>
    </message>
    <message>
        <source>2026-12-24 のような日付か、2026-12-24T14:28:07 のような日付と時刻の後に Z、+09:00 または何も付けない形（現地時刻）が必要です</source>
        <translation>ожидается дата вида 2026-12-24 или дата и время вида 2026-12-24T14:28:07, за которыми следует Z, +09:00 или ничего для местного времени</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option, %2 its value.</extracomment>
        <translation>%1: &quot;%2&quot; выходит за 0000–9999 годы в местном часовом поясе</translation>
    </message>
    <message>
        <source>%1: 現在は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option (--age or --sky), when the clock&apos;s now is outside the years.</extracomment>
        <translation>%1: текущий момент выходит за 0000–9999 годы в местном часовом поясе</translation>
    </message>
    <message>
        <source>%1 が2回以上指定されています</source>
        <extracomment>%1 the option (&quot;--at&quot;).</extracomment>
        <translation>%1 указан больше одного раза</translation>
    </message>
    <message>
        <source>--place: &quot;%1&quot; は LAT,LON の形ではありません: 小数点にピリオドを使う2つの数で、緯度は -90 から 90、経度は -180 から 180（北と東が正）</source>
        <extracomment>%1 the value given. LAT,LON is the form of the value, as --help names it.</extracomment>
        <translation>--place: &quot;%1&quot; не в виде LAT,LON: нужны два числа с десятичной точкой, широта от -90 до 90 и долгота от -180 до 180 (север и восток положительны)</translation>
    </message>
    <message>
        <source>--at: 次の月の出、南中または月の入りは9999年より後です</source>
        <translation>--at: следующий восход, кульминация или заход Луны приходится на время после 9999 года</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は %2 から %3 までの整数ではありません</source>
        <extracomment>%1 the value given, %2 and %3 the smallest and largest count.</extracomment>
        <translation>&quot;%1&quot; не целое число от %2 до %3</translation>
    </message>
    <message>
        <source>余分な引数 &quot;%1&quot;</source>
        <extracomment>%1 the argument, which is not an option.</extracomment>
        <translation>лишний аргумент &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--age、--phases、--events、--sky は同時に使えません</source>
        <translation>--age, --phases, --events и --sky нельзя использовать вместе</translation>
    </message>
    <message>
        <source>--json、--at、--from、--count、--place と --format は --age、--phases、--events または --sky と共に使います</source>
        <translation>--json, --at, --from, --count, --place и --format используются с --age, --phases, --events или --sky</translation>
    </message>
    <message>
        <source>--from と --count は --phases と --events に使います（--age と --sky には --at）</source>
        <translation>--from и --count используются с --phases и --events (для --age и --sky используйте --at)</translation>
    </message>
    <message>
        <source>--at は --age と --sky に使います（--phases と --events には --from）</source>
        <translation>--at используется с --age и --sky (для --phases и --events используйте --from)</translation>
    </message>
    <message>
        <source>--place は --sky、--events と --age --format waybar に使います</source>
        <translation>--place используется с --sky, --events и --age --format waybar</translation>
    </message>
    <message>
        <source>--format は --age（waybar）と --events（ics）に使います</source>
        <translation>--format используется с --age (waybar) и --events (ics)</translation>
    </message>
    <message>
        <source>--format と --json は同時に使えません</source>
        <translation>--format и --json нельзя использовать вместе</translation>
    </message>
    <message>
        <source>--format: &quot;%1&quot; は使える形式ではありません（%2）</source>
        <extracomment>%1 the value given, %2 the one format that goes there.</extracomment>
        <translation>--format: &quot;%1&quot; — неизвестный формат (%2)</translation>
    </message>
    <message>
        <source>--format: %1 より後の次の主な月相、月の出または月の入りは9999年より後です</source>
        <extracomment>%1 the instant: &quot;2026-01-01&quot; quoted, or now.</extracomment>
        <translation>--format: следующая главная фаза, восход или заход Луны после %1 приходится на время после 9999 года</translation>
    </message>
    <message>
        <source>出力を書き込めません: %1</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>не удаётся записать вывод: %1</translation>
    </message>
    <message>
        <source>書き込みエラー</source>
        <translation>ошибка записи</translation>
    </message>
    <message>
        <source>現在の月齢を1行で出力します。ガジェットと同じ小数2桁の月齢（日）、月相の名前、月面の輝いている部分の割合（%）。例:</source>
        <translation>Возраст Луны сейчас, одной строкой: возраст в сутках с двумя знаками после запятой (как в гаджете), название фазы и освещённая часть диска в процентах, например</translation>
    </message>
    <message>
        <source>現在ではなく TIME の時点の月齢（または空）を出力します。</source>
        <translation>Возраст (или небо) в момент TIME вместо текущего.</translation>
    </message>
    <message>
        <source>--age と共に: waybar のカスタムモジュール用の JSON を1行出力します。&quot;text&quot;（月齢）、&quot;alt&quot; と &quot;class&quot;（月相のキー）、&quot;percentage&quot;（輝いている割合 %）、&quot;tooltip&quot;（名前、次の主な月相とそれまでの時間、場所が分かれば月の出と月の入り）。</source>
        <translation>С --age: одна строка JSON для пользовательского модуля waybar: &quot;text&quot; (возраст), &quot;alt&quot; и &quot;class&quot; (ключ фазы), &quot;percentage&quot; (освещённость в процентах) и &quot;tooltip&quot; (название, следующая главная фаза и сколько до неё осталось, а также восход и заход Луны, если место известно).</translation>
    </message>
    <message>
        <source>次の主な月相を1行に1つずつ出力します。ロケールの短い形式による現地の日付と時刻、固定のキー（new-moon, first-quarter, full-moon, last-quarter）、名前。例:</source>
        <translation>Следующие главные фазы, по одной в строке: местные дата и время в кратком формате локали, постоянный ключ (new-moon, first-quarter, full-moon, last-quarter) и название, например</translation>
    </message>
    <message>
        <source>次の月相、近地点、遠地点、月食と日食を時刻の順に1行に1つずつ出力します。時刻（食は食の最大）、固定のキー（月相のキー、perigee, apogee, lunar-eclipse, solar-eclipse）、名前と詳細: distance=KM（地球の中心から月の中心まで。満月、近地点、遠地点）、supermoon=true|false（360000 km 未満の満月）、月食では kind=penumbral|partial|total、各段階の分数（penumbral=, partial=, total=）と visible=true|false（場所が分かるとき、食の最大にその場所で月が地平線の上にあるか）、日食では kind と、場所が分かるときそこから見える様子。</source>
        <translation>Следующие фазы, перигеи, апогеи, лунные и солнечные затмения в порядке времени, по одному в строке: время (для затмения — его максимум), постоянный ключ (ключи фаз, perigee, apogee, lunar-eclipse, solar-eclipse), название и подробности: distance=KM (от центра Земли до центра Луны, в полнолуния, перигеи и апогеи), supermoon=true|false (полнолуние ближе 360000 км), для лунных затмений kind=penumbral|partial|total, минуты каждой из его фаз (penumbral=, partial=, total=) и visible=true|false (Луна над горизонтом места в максимум затмения, если место известно), для солнечных затмений kind и, если место известно, что оттуда видно.</translation>
    </message>
    <message>
        <source>--events と共に: カレンダープログラム用の iCalendar ファイル（RFC 5545）を出力します。イベントごとに UTC の時刻、名前と詳細。次のように作り、moon.ics をカレンダープログラムに読み込みます:</source>
        <translation>С --events: файл iCalendar (RFC 5545) для программ-календарей, по одному событию со временем в UTC, названием и подробностями. Создайте его, как показано ниже, затем импортируйте moon.ics в программу-календарь:</translation>
    </message>
    <message>
        <source>現在より後ではなく TIME より後の月相またはイベントを出力します。</source>
        <translation>Фазы или события после TIME вместо текущего момента.</translation>
    </message>
    <message>
        <source>出力する数。1から10000まで（既定は月相4、イベント8）。</source>
        <translation>Сколько, от 1 до 10000 (по умолчанию 4 фазы, 8 событий).</translation>
    </message>
    <message>
        <source>同じ内容を JSON で出力します。--age では1つのオブジェクト、--phases と --events ではオブジェクトのリスト。フィールド: &quot;time&quot;（UTC からの時差付きの ISO 8601）、&quot;age&quot;（表示どおり）、&quot;phase&quot;（new-moon, waxing-crescent, first-quarter, waxing-gibbous, full-moon, waning-gibbous, last-quarter, waning-crescent）、&quot;name&quot;、&quot;illumination&quot;（0から1）、&quot;principal&quot;（新月、上弦、満月、下弦の前後でガジェットの絵が白くなるとき true）。月相は &quot;time&quot;、&quot;phase&quot;、&quot;name&quot;、イベントは &quot;time&quot;、&quot;event&quot;、&quot;name&quot; と、上と同じく &quot;distance&quot;、&quot;supermoon&quot;、&quot;kind&quot;、&quot;duration&quot;（分単位の {&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;}）、&quot;visible&quot;。</source>
        <translation>То же в JSON: для --age один объект, для --phases и --events список объектов. Поля: &quot;time&quot; (ISO 8601 со смещением от UTC), &quot;age&quot; (как показано), &quot;phase&quot; (new-moon, waxing-crescent, first-quarter, waxing-gibbous, full-moon, waning-gibbous, last-quarter, waning-crescent), &quot;name&quot;, &quot;illumination&quot; (от 0 до 1) и &quot;principal&quot; (true около новолуния, четвертей и полнолуния, когда картинка гаджета становится белой); у фазы есть &quot;time&quot;, &quot;phase&quot; и &quot;name&quot;; у события есть &quot;time&quot;, &quot;event&quot;, &quot;name&quot; и, как выше, &quot;distance&quot;, &quot;supermoon&quot;, &quot;kind&quot;, &quot;duration&quot; ({&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;} в минутах) и &quot;visible&quot;.</translation>
    </message>
    <message>
        <source>あなたの場所から見た月: 次の月の出、南中（最も高くなるとき。真南または真北）と月の入りの現地時刻、現在の位置（高度と方位）と距離。--json では1つのオブジェクト: &quot;time&quot;、&quot;place&quot;（{&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option、settings または time-zone}、または null）、&quot;altitude&quot; と &quot;azimuth&quot;（度。方位は北から東回り）、&quot;distance&quot;（km、中心から中心まで）、&quot;rise&quot;、&quot;transit&quot;、&quot;set&quot;（UTC からの時差付きの ISO 8601。35日以内にないときは null）。</source>
        <translation>Луна из вашего места: следующие восход, кульминация (когда она выше всего, точно на юге или на севере) и заход по местному времени, где она сейчас (высота и направление) и расстояние до неё. С --json один объект: &quot;time&quot;, &quot;place&quot; ({&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option, settings или time-zone} или null), &quot;altitude&quot; и &quot;azimuth&quot; (градусы, от севера через восток), &quot;distance&quot; (км, от центра до центра), &quot;rise&quot;, &quot;transit&quot;, &quot;set&quot; (ISO 8601 со смещением от UTC, null, если в ближайшие 35 дней их нет).</translation>
    </message>
    <message>
        <source>--sky、--events と waybar の行に使う場所。10進の度で、北と東が正。例: 35.68,139.69 または -33.87,151.21。指定がなければオプションの場所（設定ファイルの Latitude と Longitude）、それもなければタイムゾーンの場所（おおよそ: その主な都市）。</source>
        <translation>Место для --sky, --events и строки waybar в десятичных градусах, север и восток положительны, например 35.68,139.69 или -33.87,151.21. Без него — место из настроек (Latitude и Longitude в файле настроек), иначе место часового пояса (приблизительно: его главный город).</translation>
    </message>
    <message>
        <source>専用の設定ファイル（NAME.ini）、自動起動の項目とロックを持つガジェットを起動します。NAME は1から64文字の英字、数字、- と _ で、- で始まらないもの。上のオプションと共に使うと、場所を読む設定ファイルを選びます。</source>
        <translation>Запустить гаджет со своим файлом настроек (NAME.ini), своей записью автозапуска и своей блокировкой; NAME — от 1 до 64 букв, цифр, - и _, не начиная с -. Вместе с параметрами выше выбирает файл настроек, место из которого они берут.</translation>
    </message>
    <message>
        <source>このテキストを表示します。</source>
        <translation>Показать этот текст.</translation>
    </message>
    <message>
        <source>バージョンを表示します。</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <source>使い方:</source>
        <extracomment>The word before the forms of the command, as manuals of the language write it.</extracomment>
        <translation>Использование:</translation>
    </message>
    <message>
        <source>オプションなしで起動すると、月を表示する小さなウィンドウ（ガジェット）が開きます。次のオプションは答えを出力して終了し、ディスプレイを必要としません。</source>
        <translation>Без параметров Qorva запускает гаджет — маленькое окно с Луной. Параметры ниже выводят ответ и завершаются; дисплей им не нужен.</translation>
    </message>
    <message>
        <source>TIME は0000年から9999年までの ISO 8601 の日付、または日付と時刻です。例:</source>
        <translation>TIME — дата или дата и время ISO 8601 в годах от 0000 до 9999:</translation>
    </message>
    <message>
        <source>Z や時差がなければ現地時刻です。日付だけなら、その日の最初の瞬間（午前0時。時計が午前0時を飛ばす日は時計が進む瞬間）です。JSON では各月相の時刻は秒単位で1つ: --from にその時刻を与えると次の月相から出力します。現地の時差が分単位でないか +-23:59 を超えるとき、JSON の時刻は Z 付きの UTC です。時刻は1600年から2500年まで約1分の精度です。その外では、ΔT によってどれだけずれうるかを標準エラーに出力します。</source>
        <translation>Без Z или смещения это местное время; дата без времени — первый момент этого дня (его полночь или, где часы пропускают полночь, момент скачка). В JSON у каждой фазы одно время с точностью до секунды: --from с этим временем выводит следующую. Где местное смещение не кратно минуте или выходит за +-23:59, время в JSON указано в UTC с Z. Время верно примерно до минуты в 1600–2500 годах; вне их примечание в stderr говорит, на сколько его может сдвинуть deltaT.</translation>
    </message>
    <message>
        <source>テキストはガジェットと同じ言語です: 日本語または C のロケールでは日本語、それ以外ではロケールの翻訳、翻訳がなければ英語（LC_ALL、LC_MESSAGES、LANG。ロケールが C でなければ LANGUAGE の一覧が先）。日付、時刻と数はロケールに従います。出力は UTF-8 です。</source>
        <translation>Тексты выводятся на языке гаджета: японском при японской локали или локали C, иначе на языке перевода для локали, на английском, если перевода нет (LC_ALL, LC_MESSAGES, LANG; сначала список в LANGUAGE, кроме локали C). Даты, время и числа следуют локали. Вывод в UTF-8.</translation>
    </message>
    <message>
        <source>終了ステータス: 0 完了、1 出力を書き込めなかった、2 不正なオプションまたは値。</source>
        <translation>Код выхода: 0 — готово, 1 — не удалось записать вывод, 2 — неверный параметр или значение.</translation>
    </message>
    <message>
        <source>--instance: &quot;%1&quot; は単純な名前ではありません: 英字、数字、- と _ の64文字までで、- で始まらないもの</source>
        <extracomment>%1 the name given.</extracomment>
        <translation>--instance: &quot;%1&quot; — не простое имя: буквы, цифры, - и _, не начиная с -, не больше 64</translation>
    </message>
    <message>
        <source>--instance: 名前が必要です（英字、数字、- と _）</source>
        <translation>--instance: нужно имя (буквы, цифры, - и _)</translation>
    </message>
</context>
<context>
    <name>EventCalendar</name>
    <message>
        <source>地球からの距離 %1 km</source>
        <translation>Расстояние от Земли: %1 км</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>Суперлуние</translation>
    </message>
    <message>
        <source>半影食の始まり %1</source>
        <translation>Начало полутеневой фазы %1</translation>
    </message>
    <message>
        <source>部分食の始まり %1</source>
        <translation>Начало частной фазы %1</translation>
    </message>
    <message>
        <source>皆既食の始まり %1</source>
        <translation>Начало полной фазы %1</translation>
    </message>
    <message>
        <source>食の最大 %1</source>
        <translation>Максимум затмения %1</translation>
    </message>
    <message>
        <source>皆既食の終わり %1</source>
        <translation>Конец полной фазы %1</translation>
    </message>
    <message>
        <source>部分食の終わり %1</source>
        <translation>Конец частной фазы %1</translation>
    </message>
    <message>
        <source>半影食の終わり %1</source>
        <translation>Конец полутеневой фазы %1</translation>
    </message>
    <message>
        <source>この場所から見えます（食の最大に月が地平線の上）</source>
        <translation>Видно из вашего места (Луна над горизонтом в максимум затмения)</translation>
    </message>
    <message>
        <source>この場所からは見えません（食の最大に月が地平線の下）</source>
        <translation>Не видно из вашего места (Луна под горизонтом в максимум затмения)</translation>
    </message>
    <message>
        <source>%1（スーパームーン）</source>
        <translation>%1 (суперлуние)</translation>
    </message>
    <message>
        <source>この場所からは見えません（月が太陽にかからないか、太陽が地平線の下）</source>
        <translation>Из этого места не видно (Луна здесь не закрывает Солнце, или Солнце под горизонтом)</translation>
    </message>
</context>
<context>
    <name>MoonCalendar</name>
    <message>
        <source>近地点</source>
        <translation>Перигей</translation>
    </message>
    <message>
        <source>遠地点</source>
        <translation>Апогей</translation>
    </message>
    <message>
        <source>半影月食</source>
        <translation>Полутеневое лунное затмение</translation>
    </message>
    <message>
        <source>部分月食</source>
        <translation>Частное лунное затмение</translation>
    </message>
    <message>
        <source>皆既月食</source>
        <translation>Полное лунное затмение</translation>
    </message>
    <message numerus="yes">
        <source>%n日後</source>
        <translation>
            <numerusform>через %n день</numerusform>
            <numerusform>через %n дня</numerusform>
            <numerusform>через %n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n時間後</source>
        <translation>
            <numerusform>через %n час</numerusform>
            <numerusform>через %n часа</numerusform>
            <numerusform>через %n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n分後</source>
        <translation>
            <numerusform>через %n минуту</numerusform>
            <numerusform>через %n минуты</numerusform>
            <numerusform>через %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>月</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>火</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>木</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>土</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>понедельник</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>вторник</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>среда</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>четверг</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>пятница</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>суббота</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>воскресенье</translation>
    </message>
    <message>
        <source>1月</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>8月</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>9月</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>%1年%2</source>
        <extracomment>%1 the year, %2 the month&apos;s name</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>Суперлуние</translation>
    </message>
    <message>
        <source>見える</source>
        <translation>видно</translation>
    </message>
    <message>
        <source>見えない</source>
        <translation>не видно</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 月齢 %2</source>
        <extracomment>%1 the date, %2 the Moon&apos;s age</extracomment>
        <translation>%1, возраст %2</translation>
    </message>
    <message>
        <source>%2%3日 %1</source>
        <extracomment>%1 the weekday, %2 the month, %3 the day of the month: &quot;Thursday 24 December&quot;</extracomment>
        <translation>%1, %3 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a day, %2 its events</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>これからの出来事</source>
        <translation>Ближайшие события</translation>
    </message>
    <message>
        <source>前の月</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>次の月</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>前の月 (Page Up)</source>
        <translation>Предыдущий месяц (Page Up)</translation>
    </message>
    <message>
        <source>次の月 (Page Down)</source>
        <translation>Следующий месяц (Page Down)</translation>
    </message>
    <message>
        <source>選んだ日</source>
        <translation>Выбранный день</translation>
    </message>
    <message>
        <source>★ スーパームーン&#x3000;◐ 月食&#x3000;☀ 日食&#x3000;各日%1の月：白は主な月相の近く、灰色の影は新月の近く</source>
        <extracomment>%1 the evening hour the pictures show</extracomment>
        <translation>★ суперлуние  ◐ лунное затмение  ☀ солнечное затмение  Луна в %1: белая у главных фаз, серая у новолуния</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>  </translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>Восход Луны %1</translation>
    </message>
    <message>
        <source>月の出なし</source>
        <translation>Нет восхода Луны</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <comment>after the moonrise and a comma</comment>
        <translation>заход Луны %1</translation>
    </message>
    <message>
        <source>月の入りなし</source>
        <comment>after the moonrise and a comma</comment>
        <translation>нет захода Луны</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>Частное солнечное затмение</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>Кольцеобразное солнечное затмение</translation>
    </message>
    <message>
        <source>皆既日食</source>
        <translation>Полное солнечное затмение</translation>
    </message>
    <message>
        <source>金環皆既日食</source>
        <translation>Гибридное солнечное затмение</translation>
    </message>
    <message>
        <source>ここからは見えない</source>
        <translation>Отсюда не видно</translation>
    </message>
    <message>
        <source>皆既食</source>
        <translation>полное</translation>
    </message>
    <message>
        <source>金環食</source>
        <translation>кольцеобразное</translation>
    </message>
    <message>
        <source>部分食</source>
        <translation>частное</translation>
    </message>
    <message>
        <source>ここから：%1 %2%、%3〜%4</source>
        <extracomment>%1 the kind of solar eclipse seen from the place, %2 the part of the Sun&apos;s disc covered at most in per cent, %3 and %4 the local times of first and last contact</extracomment>
        <translation>Отсюда: %1, %2 %, %3–%4</translation>
    </message>
</context>
<context>
    <name>MoonDetailsWindow</name>
    <message>
        <source>月の情報</source>
        <translation>Сведения о Луне</translation>
    </message>
    <message>
        <source>月齢</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>月相</source>
        <translation>Фаза</translation>
    </message>
    <message>
        <source>輝面比</source>
        <translation>Освещённость</translation>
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
        <translation>Новолуние</translation>
    </message>
    <message>
        <source>上弦前の月</source>
        <translation>Растущий серп</translation>
    </message>
    <message>
        <source>上弦の月</source>
        <translation>Первая четверть</translation>
    </message>
    <message>
        <source>満月前の月</source>
        <translation>Растущая луна</translation>
    </message>
    <message>
        <source>満月</source>
        <translation>Полнолуние</translation>
    </message>
    <message>
        <source>満月後の月</source>
        <translation>Убывающая луна</translation>
    </message>
    <message>
        <source>下弦の月</source>
        <translation>Последняя четверть</translation>
    </message>
    <message>
        <source>下弦後の月</source>
        <translation>Убывающий серп</translation>
    </message>
</context>
<context>
    <name>MoonWindow</name>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
    <message>
        <source>月齢 </source>
        <translation>Возраст Луны </translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <extracomment>%1 the phase&apos;s name, %2 the lit part in whole per cent.</extracomment>
        <translation>%1, освещено %2%</translation>
    </message>
    <message>
        <source>%1 %2（%3）</source>
        <extracomment>%1 the principal phase, %2 its local date and time, %3 how long until it.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>月、月齢 %1日、%2、輝面 %3%</source>
        <extracomment>What a screen reader says for the gadget: %1 the age in days, %2 the phase&apos;s name, %3 the lit part in whole per cent.</extracomment>
        <translation>Луна, возраст %1 сут., %2, освещено %3 %</translation>
    </message>
    <message>
        <source>オプション(&amp;O)...</source>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>月の情報(&amp;I)...</source>
        <translation>&amp;Сведения о Луне...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>Сп&amp;равка...</translation>
    </message>
    <message>
        <source>スタートアップに登録(&amp;R)</source>
        <translation>&amp;Запускать при входе в систему</translation>
    </message>
    <message>
        <source>スタートアップの解除(&amp;D)</source>
        <translation>&amp;Не запускать при входе в систему</translation>
    </message>
    <message>
        <source>Qorvaについて(&amp;A)...</source>
        <translation>&amp;О программе Qorva...</translation>
    </message>
    <message>
        <source>南半球から見る(&amp;S)</source>
        <translation>Вид из &amp;южного полушария</translation>
    </message>
    <message>
        <source>見たままの向き(&amp;V)</source>
        <translation>Как видно о&amp;тсюда</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Qorva を終了します</source>
        <translation>Qorva будет закрыта.</translation>
    </message>
    <message>
        <source>Qorva のデータファイルではありません</source>
        <translation>Это не файл данных Qorva.</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation>Файл справки не найден.</translation>
    </message>
    <message>
        <source>ヘルプファイルを開けませんでした。</source>
        <translation>Не удалось открыть файл справки.</translation>
    </message>
    <message>
        <source>コンピュータ起動時にQorvaを自動起動するようにしますか？</source>
        <translation>Запускать Qorva автоматически при входе в систему?</translation>
    </message>
    <message>
        <source>スタートアップに登録できませんでした。</source>
        <translation>Не удалось включить запуск Qorva при входе в систему.</translation>
    </message>
    <message>
        <source>コンピュータ起動時のQorvaの自動起動を削除しますか？</source>
        <translation>Больше не запускать Qorva автоматически при входе в систему?</translation>
    </message>
    <message>
        <source>Qorva Version %1</source>
        <extracomment>%1 the version number.</extracomment>
        <translation>Qorva, версия %1</translation>
    </message>
    <message>
        <source>場所(&amp;P)...</source>
        <translation>&amp;Место...</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>満月(&amp;F)</source>
        <translation>&amp;Полнолуние</translation>
    </message>
    <message>
        <source>新月(&amp;N)</source>
        <translation>&amp;Новолуние</translation>
    </message>
    <message>
        <source>上弦と下弦(&amp;Q)</source>
        <translation>Первая и последняя &amp;четверть</translation>
    </message>
    <message>
        <source>スーパームーン(&amp;S)</source>
        <translation>&amp;Суперлуние</translation>
    </message>
    <message>
        <source>この場所から見える月食(&amp;E)</source>
        <translation>Лунное &amp;затмение, видимое отсюда</translation>
    </message>
    <message>
        <source>月の出(&amp;R)</source>
        <translation>&amp;Восход Луны</translation>
    </message>
    <message>
        <source>1時間後に%1が始まります</source>
        <translation>%1 начнётся через час</translation>
    </message>
    <message>
        <source>月の出</source>
        <translation>Восход Луны</translation>
    </message>
    <message>
        <source>%1から昇ります</source>
        <translation>Восходит: %1</translation>
    </message>
    <message>
        <source>お知らせ(&amp;N)</source>
        <translation>&amp;Уведомлять</translation>
    </message>
    <message>
        <source>カレンダーに書き出す(&amp;C)...</source>
        <translation>Экспорт в &amp;календарь...</translation>
    </message>
    <message>
        <source>カレンダーに書き出す</source>
        <translation>Экспорт в календарь</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>Файлы iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>カレンダーを書き出せませんでした。</source>
        <translation>Не удалось записать календарь.</translation>
    </message>
    <message>
        <source>この場所から見える日食(&amp;O)</source>
        <translation>Солнечное за&amp;тмение, видимое отсюда</translation>
    </message>
    <message>
        <source>1時間後にこの場所で日食が始まります</source>
        <translation>Через час здесь начнётся солнечное затмение</translation>
    </message>
    <message>
        <source>この場所で日食が始まります</source>
        <translation>Здесь начинается солнечное затмение</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 the version number</extracomment>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>フォント名:</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>月齢を表示する(&amp;A)</source>
        <translation>Возраст &amp;Луны</translation>
    </message>
    <message>
        <source>高さ(&amp;H):</source>
        <translation>&amp;Размер</translation>
    </message>
    <message>
        <source>最前面表示を行う(&amp;T)</source>
        <translation>Поверх всех о&amp;кон</translation>
    </message>
    <message>
        <source>背景(&amp;W)</source>
        <translation>&amp;Фон</translation>
    </message>
    <message>
        <source>文字(&amp;X)</source>
        <translation>&amp;Знак</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>PlaceDialog</name>
    <message>
        <source>場所</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>絞り込み(&amp;F):</source>
        <translation>&amp;Фильтр:</translation>
    </message>
    <message>
        <source>場所の一覧(&amp;L):</source>
        <translation>&amp;Места:</translation>
    </message>
    <message>
        <source>タイムゾーンの表 %1 を読めないため、一覧は空です。</source>
        <translation>Список пуст: таблицу часовых поясов %1 не удалось прочитать.</translation>
    </message>
    <message>
        <source>緯度(&amp;A):</source>
        <translation>&amp;Широта:</translation>
    </message>
    <message>
        <source>経度(&amp;G):</source>
        <translation>&amp;Долгота:</translation>
    </message>
    <message>
        <source>度で、北緯と東経は正、南緯と西経は負の数。両方空ならタイムゾーンの場所。</source>
        <translation>В градусах: север и восток положительны, юг и запад отрицательны. Оба поля пусты: место часового пояса.</translation>
    </message>
    <message>
        <source>タイムゾーンの場所(&amp;T)</source>
        <translation>По &amp;часовому поясу</translation>
    </message>
    <message>
        <source>システムのタイムゾーンが決まっていないため、その場所は分かりません。</source>
        <translation>В системе не задан часовой пояс, поэтому взять из него место нельзя.</translation>
    </message>
    <message>
        <source>タイムゾーン %1 には都市がないため、その場所は分かりません。</source>
        <translation>У часового пояса %1 нет города, поэтому взять из него место нельзя.</translation>
    </message>
    <message>
        <source>数として読めません（小数点は「%1」）</source>
        <translation>Не число (десятичный разделитель «%1»)</translation>
    </message>
    <message>
        <source>緯度は %1〜%2 です</source>
        <translation>Широта должна быть от %1 до %2</translation>
    </message>
    <message>
        <source>経度は %1〜%2 です</source>
        <translation>Долгота должна быть от %1 до %2</translation>
    </message>
    <message>
        <source>南緯 %1°</source>
        <translation>%1° ю. ш.</translation>
    </message>
    <message>
        <source>北緯 %1°</source>
        <translation>%1° с. ш.</translation>
    </message>
    <message>
        <source>西経 %1°</source>
        <translation>%1° з. д.</translation>
    </message>
    <message>
        <source>東経 %1°</source>
        <translation>%1° в. д.</translation>
    </message>
    <message>
        <source>緯度も入れるか、両方を空にしてください</source>
        <translation>Введите и широту или оставьте оба поля пустыми</translation>
    </message>
    <message>
        <source>経度も入れるか、両方を空にしてください</source>
        <translation>Введите и долготу или оставьте оба поля пустыми</translation>
    </message>
    <message>
        <source>%1（概略）、タイムゾーン %2 から</source>
        <extracomment>%1 the city as written (&quot;Tokyo&quot;), %2 the time zone&apos;s ID (&quot;Asia/Tokyo&quot;)</extracomment>
        <translation>%1 (приблизительно), по часовому поясу %2</translation>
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
        <translation>Фаза и возраст Луны</translation>
    </message>
</context>
<context>
    <name>SkySection</name>
    <message>
        <source>北</source>
        <translation>С</translation>
    </message>
    <message>
        <source>北北東</source>
        <translation>ССВ</translation>
    </message>
    <message>
        <source>北東</source>
        <translation>СВ</translation>
    </message>
    <message>
        <source>東北東</source>
        <translation>ВСВ</translation>
    </message>
    <message>
        <source>東</source>
        <translation>В</translation>
    </message>
    <message>
        <source>東南東</source>
        <translation>ВЮВ</translation>
    </message>
    <message>
        <source>南東</source>
        <translation>ЮВ</translation>
    </message>
    <message>
        <source>南南東</source>
        <translation>ЮЮВ</translation>
    </message>
    <message>
        <source>南</source>
        <translation>Ю</translation>
    </message>
    <message>
        <source>南南西</source>
        <translation>ЮЮЗ</translation>
    </message>
    <message>
        <source>南西</source>
        <translation>ЮЗ</translation>
    </message>
    <message>
        <source>西南西</source>
        <translation>ЗЮЗ</translation>
    </message>
    <message>
        <source>西</source>
        <translation>З</translation>
    </message>
    <message>
        <source>西北西</source>
        <translation>ЗСЗ</translation>
    </message>
    <message>
        <source>北西</source>
        <translation>СЗ</translation>
    </message>
    <message>
        <source>北北西</source>
        <translation>ССЗ</translation>
    </message>
    <message>
        <source>北緯%1° 東経%2°</source>
        <translation>%1° с. ш., %2° в. д.</translation>
    </message>
    <message>
        <source>北緯%1° 西経%2°</source>
        <translation>%1° с. ш., %2° з. д.</translation>
    </message>
    <message>
        <source>南緯%1° 東経%2°</source>
        <translation>%1° ю. ш., %2° в. д.</translation>
    </message>
    <message>
        <source>南緯%1° 西経%2°</source>
        <translation>%1° ю. ш., %2° з. д.</translation>
    </message>
    <message>
        <source>出ている、高度%1° %2</source>
        <translation>над горизонтом, %1° %2</translation>
    </message>
    <message>
        <source>地平線の下</source>
        <translation>под горизонтом</translation>
    </message>
    <message>
        <source>（タイムゾーンからの推定）</source>
        <translation> (оценка по часовому поясу)</translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>Восход %1</translation>
    </message>
    <message>
        <source>南中 %1</source>
        <translation>Кульминация %1</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <translation>Заход %1</translation>
    </message>
    <message>
        <source>一日中出ている</source>
        <translation>Над горизонтом весь день</translation>
    </message>
    <message>
        <source>一日中地平線の下</source>
        <translation>Под горизонтом весь день</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 км</translation>
    </message>
    <message>
        <source>月の絵: %1、輝面比%2%</source>
        <translation>Изображение Луны: %1, освещено %2%</translation>
    </message>
    <message>
        <source>、この場所から見た向き</source>
        <translation>, повёрнуто, как видно отсюда</translation>
    </message>
    <message>
        <source>、南半球から見た向き</source>
        <translation>, как видно из южного полушария</translation>
    </message>
    <message>
        <source>この場所から見た月</source>
        <translation>Луна из вашего места</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>明日</source>
        <translation>Завтра</translation>
    </message>
    <message>
        <source>現在</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>月の出と月の入り、月の位置は、メニューの「場所...」で場所を決めると出ます。</source>
        <translation>Восход и заход Луны и её положение появятся здесь, когда вы укажете своё место в пункте меню «Место...».</translation>
    </message>
</context>
<context>
    <name>SolarEclipse</name>
    <message>
        <source>皆既日食</source>
        <translation>Полное солнечное затмение</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>Кольцеобразное солнечное затмение</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>Частное солнечное затмение</translation>
    </message>
    <message>
        <source>%1、太陽の%2%が隠れる</source>
        <extracomment>%1 the kind of eclipse seen, %2 the part of the Sun&apos;s disc covered at most, in per cent</extracomment>
        <translation>%1, закрыто %2% Солнца</translation>
    </message>
    <message>
        <source>始め %1（太陽の高度 %2°）</source>
        <extracomment>%1 the first contact&apos;s time, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>начало %1 (Солнце на %2°)</translation>
    </message>
    <message>
        <source>皆既 %1〜%2</source>
        <extracomment>%1 and %2 the times the Moon covers the whole Sun from and to</extracomment>
        <translation>полная фаза %1–%2</translation>
    </message>
    <message>
        <source>金環 %1〜%2</source>
        <translation>кольцеобразная фаза %1–%2</translation>
    </message>
    <message>
        <source>最大 %1（%2°）</source>
        <extracomment>%1 the time of the greatest eclipse seen, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>максимум %1 (%2°)</translation>
    </message>
    <message>
        <source>終わり %1（%2°）</source>
        <extracomment>%1 the last contact&apos;s time, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>конец %1 (%2°)</translation>
    </message>
    <message>
        <source>日出帯食</source>
        <translation>на восходе Солнца</translation>
    </message>
    <message>
        <source>日没帯食</source>
        <translation>на закате Солнца</translation>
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
        <translation>Никогда не смотрите на Солнце без специальных очков для затмений или солнечного фильтра.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 で既に動いています</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>уже запущен с %1</translation>
    </message>
    <message>
        <source>%1 で既に動いています。前面に出しました</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>уже запущен с %1; выведен на передний план</translation>
    </message>
    <message>
        <source>%1 で既に動いていますが、どこで動いているかは %2 にもシステムのロックの表にも書かれていません</source>
        <extracomment>%1 the settings file, %2 the lock file.</extracomment>
        <translation>уже запущен с %1, но ни %2, ни системная таблица блокировок не говорят, где</translation>
    </message>
    <message>
        <source>%1 で既に動いています（ディスプレイ %2）</source>
        <extracomment>%1 the settings file, %2 the display the running gadget is on.</extracomment>
        <translation>уже запущен с %1 на дисплее %2</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; を無視します: 倍率は0より大きく%3以下の数でなければなりません</source>
        <extracomment>%1 the variable&apos;s name, %2 its value, %3 the largest factor (8).</extracomment>
        <translation>%1=&quot;%2&quot; не учитывается: коэффициент масштаба должен быть числом больше 0 и не больше %3</translation>
    </message>
    <message>
        <source>このガジェットが動いている場所を書き留められません（%1）。2回目の起動ではシステムのロックの表から探します</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>невозможно записать, где работает этот гаджет (%1); второй запуск будет искать его в системной таблице блокировок</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（&quot;%1&quot; を開けません）。DISPLAY と X サーバーが動いているかを確かめてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY).</extracomment>
        <translation>нет дисплея X, на котором можно показать гаджет (не удаётся открыть «%1»); проверьте DISPLAY и работает ли X-сервер</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（DISPLAY が設定されていません）。デスクトップのセッションから起動してください</source>
        <translation>нет дисплея X, на котором можно показать гаджет (переменная DISPLAY не задана); запустите его из сеанса рабочего стола</translation>
    </message>
    <message>
        <source>ディスプレイ &quot;%1&quot; は1ピクセルあたり%2ビットです。ウィンドウは15ビット以上でしか描けないため、ガジェットは空白のままになります。X サーバーを1ピクセルあたり16ビットか24ビットで動かしてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY), %2 its bits per pixel.</extracomment>
        <translation>у дисплея «%1» %2 бит на пиксель; окна можно рисовать только при 15 битах и больше, поэтому гаджет останется пустым. Запустите X-сервер с 16 или 24 битами на пиксель</translation>
    </message>
    <message>
        <source>他のガジェットが %1 を使っていないことを確かめられません（ロックなし: %2）。このまま起動します</source>
        <extracomment>%1 the settings file, %2 why it could not be locked.</extracomment>
        <translation>невозможно убедиться, что %1 не использует другой гаджет (нет блокировки: %2); запуск всё равно</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>翻訳ファイル %1 を読めません。正しい .qm ファイルではありません</source>
        <extracomment>%1 the file&apos;s path.</extracomment>
        <translation>не удаётся прочитать перевод %1: это не правильный файл .qm</translation>
    </message>
</context>
</TS>
