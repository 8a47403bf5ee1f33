<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 %2%
%3 %4（%5）</source>
        <translation>%1 %2%
%3 %4（%5）</translation>
    </message>
    <message>
        <source>
月の出 %1&#x3000;月の入り %2</source>
        <translation>
月出 %1，月落 %2</translation>
    </message>
    <message>
        <source> (設定)</source>
        <translation>（设置）</translation>
    </message>
    <message>
        <source> (タイムゾーンからの推定)</source>
        <translation>（根据时区，近似）</translation>
    </message>
    <message>
        <source>場所が分からないため、月の出・月の入りと方角は出せません。
--place 緯度,経度 で指定するか、オプションの「場所」で設定してください。
</source>
        <translation>位置未知，因此无法给出月出、月落和方位。
请用 --place 纬度,经度 指定，或在选项的“位置”中设定。
</translation>
    </message>
    <message>
        <source>地球からの距離: %1 km</source>
        <translation>距离：%1 公里</translation>
    </message>
    <message>
        <source>場所: %1</source>
        <translation>位置：%1</translation>
    </message>
    <message>
        <source>35日以内になし</source>
        <translation>35 天内没有</translation>
    </message>
    <message>
        <source>月の出: %1</source>
        <translation>月出：%1</translation>
    </message>
    <message>
        <source>南中: %1</source>
        <translation>中天：%1</translation>
    </message>
    <message>
        <source>月の入り: %1</source>
        <translation>月落：%1</translation>
    </message>
    <message>
        <source>現在: %1</source>
        <translation>现在：%1</translation>
    </message>
    <message numerus="yes">
        <source>1600年より前と2500年より後の時刻は、地球の自転の遅れ（ΔT）が確かでないため、少なくとも%n分ずれることがあります</source>
        <extracomment>%n the minutes deltaT may move the times by (a lower bound after 2500).</extracomment>
        <translation>
            <numerusform>1600 年以前和 2500 年以后的时刻至少有 %n 分钟的误差：地球自转变慢（ΔT）无法知道得更准确</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 の値がありません（ツールキットのオプションで、ガジェットの起動用です）</source>
        <extracomment>%1 the option as given (&quot;-session&quot;).</extracomment>
        <translation>%1 缺少值（这是工具包的选项，用于启动小部件）</translation>
    </message>
    <message>
        <source>%1 はツールキットのオプションで、ガジェットの起動用です。単独か、ほかのツールキットのオプションと共に使い、--age、--phases などとは使えません</source>
        <extracomment>%1 the option as given (&quot;-display&quot;).</extracomment>
        <translation>%1 是工具包的选项，用于启动小部件：请单独使用或与其他工具包选项一起使用，不要与 --age、--phases 等选项一起使用</translation>
    </message>
    <message>
        <source>現在</source>
        <comment>after now</comment>
        <extracomment>What follows &quot;after&quot; in &quot;the phases after now&quot;: the present instant.</extracomment>
        <translation>现在</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は0000年より前になります</source>
        <extracomment>%1 the option, %2 the instant: &quot;2026-01-01&quot; quoted, or &quot;now&quot;.</extracomment>
        <translation>%1：%2 之后的月相落在 0000 年之前</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は9999年より後になります</source>
        <translation>%1：%2 之后的月相落在 9999 年之后</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは0000年より前になります</source>
        <translation>%1：%2 之后的事件落在 0000 年之前</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは9999年より後になります</source>
        <translation>%1：%2 之后的事件落在 9999 年之后</translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件のイベントは9999年を越えます</source>
        <extracomment>%n how many were asked for, %1 the instant they follow (&quot;2026-01-01&quot; quoted, or now).</extracomment>
        <translation>
            <numerusform>--count：%1 之后的 %n 个事件超出了 9999 年</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件の月相は9999年を越えます</source>
        <translation>
            <numerusform>--count：%1 之后的 %n 个月相超出了 9999 年</numerusform>
        </translation>
    </message>
    <message>
        <source>詳しくは &apos;qorva --help&apos; を見てください。</source>
        <translation>请尝试执行 &apos;qorva --help&apos;。</translation>
    </message>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <extracomment>%1 the option&apos;s name without its dashes.</extracomment>
        <translation>未知选项 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; の後に値がありません</source>
        <extracomment>%1 the option as given (&quot;--at&quot;).</extracomment>
        <translation>&apos;%1&apos; 后缺少值。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; に値は付けられません</source>
        <extracomment>%1 the option as given (&quot;--age&quot;), which takes no value.</extracomment>
        <translation>&apos;%1&apos; 后有意外的值。</translation>
    </message>
    <message>
        <source>年が0000から9999の外です</source>
        <translation>年份不在 0000 到 9999 之间</translation>
    </message>
    <message>
        <source>%1月はありません</source>
        <extracomment>%1 the month as given, two digits.</extracomment>
        <translation>%1 月不存在</translation>
    </message>
    <message>
        <source>%1日はありません: %2は%3日までです</source>
        <extracomment>%1 the day as given, two digits; %2 the year and month (&quot;2026-02&quot;); %3 its days.</extracomment>
        <translation>%1 日不存在：%2 只有 %3 天</translation>
    </message>
    <message>
        <source>%1時は範囲外です（00-23）</source>
        <extracomment>%1 the hour as given, two digits.</extracomment>
        <translation>小时 %1 超出范围（00-23）</translation>
    </message>
    <message>
        <source>%1分は範囲外です（00-59）</source>
        <extracomment>%1 the minute as given, two digits.</extracomment>
        <translation>分钟 %1 超出范围（00-59）</translation>
    </message>
    <message>
        <source>%1秒は範囲外です（00-59）</source>
        <extracomment>%1 the second as given, two digits.</extracomment>
        <translation>秒 %1 超出范围（00-59）</translation>
    </message>
    <message>
        <source>UTC からの時差が範囲外です（-23:59 から +23:59）</source>
        <translation>UTC 偏移超出范围（-23:59 到 +23:59）</translation>
    </message>
    <message>
        <source>末尾に余分な %1 があります</source>
        <extracomment>%1 what is left over after the time, quoted.</extracomment>
        <translation>末尾有多余的 %1</translation>
    </message>
    <message>
        <source>UTC からの時差がなく、現地の時差も分かりません</source>
        <translation>未给出 UTC 偏移，且本地偏移未知</translation>
    </message>
    <message>
        <source>その現地時刻はありません（時計がそこを飛ばします）</source>
        <translation>该本地时间不存在（时钟跳过了它）</translation>
    </message>
    <message>
        <source>2026-12-24 のような日付か、2026-12-24T14:28:07 のような日付と時刻の後に Z、+09:00 または何も付けない形（現地時刻）が必要です</source>
        <translation>应为 2026-12-24 这样的日期，或 2026-12-24T14:28:07 这样的日期和时间，后接 Z、+09:00 或不接（表示本地时间）</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option, %2 its value.</extracomment>
        <translation>%1：&quot;%2&quot; 在本地时区中超出 0000 到 9999 年</translation>
    </message>
    <message>
        <source>%1: 現在は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option (--age or --sky), when the clock&apos;s now is outside the years.</extracomment>
        <translation>%1：现在在本地时区中超出 0000 到 9999 年</translation>
    </message>
    <message>
        <source>%1 が2回以上指定されています</source>
        <extracomment>%1 the option (&quot;--at&quot;).</extracomment>
        <translation>%1 指定了不止一次</translation>
    </message>
    <message>
        <source>--place: &quot;%1&quot; は LAT,LON の形ではありません: 小数点にピリオドを使う2つの数で、緯度は -90 から 90、経度は -180 から 180（北と東が正）</source>
        <extracomment>%1 the value given. LAT,LON is the form of the value, as --help names it.</extracomment>
        <translation>--place：&quot;%1&quot; 不是 LAT,LON：应为两个以小数点书写的数，纬度 -90 到 90，经度 -180 到 180（北和东为正）</translation>
    </message>
    <message>
        <source>--at: 次の月の出、南中または月の入りは9999年より後です</source>
        <translation>--at：月亮下一次的月出、中天或月落在 9999 年之后</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は %2 から %3 までの整数ではありません</source>
        <extracomment>%1 the value given, %2 and %3 the smallest and largest count.</extracomment>
        <translation>&quot;%1&quot; 不是 %2 到 %3 之间的整数</translation>
    </message>
    <message>
        <source>余分な引数 &quot;%1&quot;</source>
        <extracomment>%1 the argument, which is not an option.</extracomment>
        <translation>多余的参数 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--age、--phases、--events、--sky は同時に使えません</source>
        <translation>--age、--phases、--events 和 --sky 不能一起使用</translation>
    </message>
    <message>
        <source>--json、--at、--from、--count、--place と --format は --age、--phases、--events または --sky と共に使います</source>
        <translation>--json、--at、--from、--count、--place 和 --format 要与 --age、--phases、--events 或 --sky 一起使用</translation>
    </message>
    <message>
        <source>--from と --count は --phases と --events に使います（--age と --sky には --at）</source>
        <translation>--from 和 --count 用于 --phases 和 --events（--age 和 --sky 请用 --at）</translation>
    </message>
    <message>
        <source>--at は --age と --sky に使います（--phases と --events には --from）</source>
        <translation>--at 用于 --age 和 --sky（--phases 和 --events 请用 --from）</translation>
    </message>
    <message>
        <source>--place は --sky、--events と --age --format waybar に使います</source>
        <translation>--place 用于 --sky、--events 和 --age --format waybar</translation>
    </message>
    <message>
        <source>--format は --age（waybar）と --events（ics）に使います</source>
        <translation>--format 用于 --age（waybar）和 --events（ics）</translation>
    </message>
    <message>
        <source>--format と --json は同時に使えません</source>
        <translation>--format 和 --json 不能一起使用</translation>
    </message>
    <message>
        <source>--format: &quot;%1&quot; は使える形式ではありません（%2）</source>
        <extracomment>%1 the value given, %2 the one format that goes there.</extracomment>
        <translation>--format：&quot;%1&quot; 不是可用的格式（%2）</translation>
    </message>
    <message>
        <source>--format: %1 より後の次の主な月相、月の出または月の入りは9999年より後です</source>
        <extracomment>%1 the instant: &quot;2026-01-01&quot; quoted, or now.</extracomment>
        <translation>--format：%1 之后的下一个主要月相、月出或月落在 9999 年之后</translation>
    </message>
    <message>
        <source>出力を書き込めません: %1</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>无法写入输出：%1</translation>
    </message>
    <message>
        <source>書き込みエラー</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>現在の月齢を1行で出力します。ガジェットと同じ小数2桁の月齢（日）、月相の名前、月面の輝いている部分の割合（%）。例:</source>
        <translation>现在的月龄，一行输出：保留两位小数的月龄（天，与小部件显示的相同）、月相名称和月面被照亮部分的百分比，例如：</translation>
    </message>
    <message>
        <source>現在ではなく TIME の時点の月齢（または空）を出力します。</source>
        <translation>输出 TIME 时刻（而不是现在）的月龄（或天空）。</translation>
    </message>
    <message>
        <source>--age と共に: waybar のカスタムモジュール用の JSON を1行出力します。&quot;text&quot;（月齢）、&quot;alt&quot; と &quot;class&quot;（月相のキー）、&quot;percentage&quot;（輝いている割合 %）、&quot;tooltip&quot;（名前、次の主な月相とそれまでの時間、場所が分かれば月の出と月の入り）。</source>
        <translation>与 --age 一起：为 waybar 的自定义模块输出一行 JSON：&quot;text&quot;（月龄）、&quot;alt&quot; 和 &quot;class&quot;（月相的键）、&quot;percentage&quot;（照亮的百分比）和 &quot;tooltip&quot;（名称、下一个主要月相及距离它的时间，已知位置时还有月出和月落）。</translation>
    </message>
    <message>
        <source>次の主な月相を1行に1つずつ出力します。ロケールの短い形式による現地の日付と時刻、固定のキー（new-moon, first-quarter, full-moon, last-quarter）、名前。例:</source>
        <translation>接下来的主要月相，每行一个：按区域设置的短格式显示的本地日期和时间、固定的键（new-moon、first-quarter、full-moon、last-quarter）和名称，例如：</translation>
    </message>
    <message>
        <source>次の月相、近地点、遠地点、月食と日食を時刻の順に1行に1つずつ出力します。時刻（食は食の最大）、固定のキー（月相のキー、perigee, apogee, lunar-eclipse, solar-eclipse）、名前と詳細: distance=KM（地球の中心から月の中心まで。満月、近地点、遠地点）、supermoon=true|false（360000 km 未満の満月）、月食では kind=penumbral|partial|total、各段階の分数（penumbral=, partial=, total=）と visible=true|false（場所が分かるとき、食の最大にその場所で月が地平線の上にあるか）、日食では kind と、場所が分かるときそこから見える様子。</source>
        <translation>按时间顺序输出接下来的月相、近地点、远地点、月食和日食，每行一个：时间（食为食甚）、固定的键（月相的键、perigee、apogee、lunar-eclipse、solar-eclipse）、名称和详情：distance=KM（地心到月心，用于满月、近地点和远地点）、supermoon=true|false（距离小于 360000 km 的满月），月食有 kind=penumbral|partial|total、各阶段的分钟数（penumbral=、partial=、total=）和 visible=true|false（已知位置时，食甚时月亮是否在该地地平线以上），日食有 kind，已知位置时还有从那里看到的情况。</translation>
    </message>
    <message>
        <source>--events と共に: カレンダープログラム用の iCalendar ファイル（RFC 5545）を出力します。イベントごとに UTC の時刻、名前と詳細。次のように作り、moon.ics をカレンダープログラムに読み込みます:</source>
        <translation>与 --events 一起：输出供日历程序使用的 iCalendar 文件（RFC 5545），每个事件带有 UTC 时间、名称和详情。按下面的方法生成，然后把 moon.ics 导入日历程序：</translation>
    </message>
    <message>
        <source>現在より後ではなく TIME より後の月相またはイベントを出力します。</source>
        <translation>输出 TIME 之后（而不是现在之后）的月相或事件。</translation>
    </message>
    <message>
        <source>出力する数。1から10000まで（既定は月相4、イベント8）。</source>
        <translation>输出的个数，1 到 10000（默认为 4 个月相、8 个事件）。</translation>
    </message>
    <message>
        <source>同じ内容を JSON で出力します。--age では1つのオブジェクト、--phases と --events ではオブジェクトのリスト。フィールド: &quot;time&quot;（UTC からの時差付きの ISO 8601）、&quot;age&quot;（表示どおり）、&quot;phase&quot;（new-moon, waxing-crescent, first-quarter, waxing-gibbous, full-moon, waning-gibbous, last-quarter, waning-crescent）、&quot;name&quot;、&quot;illumination&quot;（0から1）、&quot;principal&quot;（新月、上弦、満月、下弦の前後でガジェットの絵が白くなるとき true）。月相は &quot;time&quot;、&quot;phase&quot;、&quot;name&quot;、イベントは &quot;time&quot;、&quot;event&quot;、&quot;name&quot; と、上と同じく &quot;distance&quot;、&quot;supermoon&quot;、&quot;kind&quot;、&quot;duration&quot;（分単位の {&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;}）、&quot;visible&quot;。</source>
        <translation>以 JSON 输出同样的内容：--age 为一个对象，--phases 和 --events 为对象列表。字段：&quot;time&quot;（带 UTC 偏移的 ISO 8601）、&quot;age&quot;（与显示相同）、&quot;phase&quot;（new-moon、waxing-crescent、first-quarter、waxing-gibbous、full-moon、waning-gibbous、last-quarter、waning-crescent）、&quot;name&quot;、&quot;illumination&quot;（0 到 1）和 &quot;principal&quot;（在新月、上下弦和满月前后、小部件的图变白时为 true）；月相有 &quot;time&quot;、&quot;phase&quot; 和 &quot;name&quot;；事件有 &quot;time&quot;、&quot;event&quot;、&quot;name&quot;，以及与上面相同的 &quot;distance&quot;、&quot;supermoon&quot;、&quot;kind&quot;、&quot;duration&quot;（以分钟计的 {&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;}）和 &quot;visible&quot;。</translation>
    </message>
    <message>
        <source>あなたの場所から見た月: 次の月の出、南中（最も高くなるとき。真南または真北）と月の入りの現地時刻、現在の位置（高度と方位）と距離。--json では1つのオブジェクト: &quot;time&quot;、&quot;place&quot;（{&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option、settings または time-zone}、または null）、&quot;altitude&quot; と &quot;azimuth&quot;（度。方位は北から東回り）、&quot;distance&quot;（km、中心から中心まで）、&quot;rise&quot;、&quot;transit&quot;、&quot;set&quot;（UTC からの時差付きの ISO 8601。35日以内にないときは null）。</source>
        <translation>从你的位置看月亮：下一次月出、中天（最高时，正南或正北）和月落的本地时间，现在的位置（高度和方位）以及距离。使用 --json 时为一个对象：&quot;time&quot;、&quot;place&quot;（{&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option、settings 或 time-zone}，或 null）、&quot;altitude&quot; 和 &quot;azimuth&quot;（度，方位从北经东起算）、&quot;distance&quot;（km，中心到中心）、&quot;rise&quot;、&quot;transit&quot;、&quot;set&quot;（带 UTC 偏移的 ISO 8601，35 天内没有时为 null）。</translation>
    </message>
    <message>
        <source>--sky、--events と waybar の行に使う場所。10進の度で、北と東が正。例: 35.68,139.69 または -33.87,151.21。指定がなければオプションの場所（設定ファイルの Latitude と Longitude）、それもなければタイムゾーンの場所（おおよそ: その主な都市）。</source>
        <translation>用于 --sky、--events 和 waybar 行的位置，以十进制度数表示，北和东为正，例如 35.68,139.69 或 -33.87,151.21。未指定时使用选项中的位置（设置文件中的 Latitude 和 Longitude），再没有则使用时区的位置（近似：其主要城市）。</translation>
    </message>
    <message>
        <source>専用の設定ファイル（NAME.ini）、自動起動の項目とロックを持つガジェットを起動します。NAME は1から64文字の英字、数字、- と _ で、- で始まらないもの。上のオプションと共に使うと、場所を読む設定ファイルを選びます。</source>
        <translation>启动一个拥有自己的设置文件（NAME.ini）、自启动项和锁的小部件；NAME 由 1 到 64 个字母、数字、- 和 _ 组成，不以 - 开头。与上面的选项一起使用时，选择它们读取位置的设置文件。</translation>
    </message>
    <message>
        <source>このテキストを表示します。</source>
        <translation>显示本说明。</translation>
    </message>
    <message>
        <source>バージョンを表示します。</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>使い方:</source>
        <extracomment>The word before the forms of the command, as manuals of the language write it.</extracomment>
        <translation>用法：</translation>
    </message>
    <message>
        <source>オプションなしで起動すると、月を表示する小さなウィンドウ（ガジェット）が開きます。次のオプションは答えを出力して終了し、ディスプレイを必要としません。</source>
        <translation>不带选项时，Qorva 启动小部件，即一个显示月亮的小窗口。下面的选项输出结果后退出，不需要显示器。</translation>
    </message>
    <message>
        <source>TIME は0000年から9999年までの ISO 8601 の日付、または日付と時刻です。例:</source>
        <translation>TIME 是 0000 到 9999 年之间的 ISO 8601 日期，或日期和时间，例如：</translation>
    </message>
    <message>
        <source>Z や時差がなければ現地時刻です。日付だけなら、その日の最初の瞬間（午前0時。時計が午前0時を飛ばす日は時計が進む瞬間）です。JSON では各月相の時刻は秒単位で1つ: --from にその時刻を与えると次の月相から出力します。現地の時差が分単位でないか +-23:59 を超えるとき、JSON の時刻は Z 付きの UTC です。時刻は1600年から2500年まで約1分の精度です。その外では、ΔT によってどれだけずれうるかを標準エラーに出力します。</source>
        <translation>没有 Z 或偏移时为本地时间；只有日期时为该日的第一个瞬间（其午夜，或在时钟跳过午夜的日子里时钟跳变的瞬间）。在 JSON 中每个月相有一个精确到秒的时间：用该时间作为 --from 会从下一个月相开始列出。本地偏移不是整分钟或超出 +-23:59 时，JSON 时间使用带 Z 的 UTC。1600 到 2500 年间时间精确到约一分钟；超出这个范围时，stderr 上的提示会说明 deltaT 可能使其偏移多少。</translation>
    </message>
    <message>
        <source>テキストはガジェットと同じ言語です: 日本語または C のロケールでは日本語、それ以外ではロケールの翻訳、翻訳がなければ英語（LC_ALL、LC_MESSAGES、LANG。ロケールが C でなければ LANGUAGE の一覧が先）。日付、時刻と数はロケールに従います。出力は UTF-8 です。</source>
        <translation>文本使用小部件的语言：日语或 C 区域设置下为日语，否则为该区域设置的翻译，没有翻译时为英语（LC_ALL、LC_MESSAGES、LANG；区域设置不是 C 时先看 LANGUAGE 中的列表）。日期、时间和数字遵循区域设置。输出为 UTF-8。</translation>
    </message>
    <message>
        <source>終了ステータス: 0 完了、1 出力を書き込めなかった、2 不正なオプションまたは値。</source>
        <translation>退出状态：0 完成，1 无法写入输出，2 选项或值无效。</translation>
    </message>
    <message>
        <source>--instance: &quot;%1&quot; は単純な名前ではありません: 英字、数字、- と _ の64文字までで、- で始まらないもの</source>
        <extracomment>%1 the name given.</extracomment>
        <translation>--instance：&quot;%1&quot; 不是简单的名称：应由字母、数字、- 和 _ 组成，不以 - 开头，最多 64 个</translation>
    </message>
    <message>
        <source>--instance: 名前が必要です（英字、数字、- と _）</source>
        <translation>--instance：需要一个名称（字母、数字、- 和 _）</translation>
    </message>
</context>
<context>
    <name>EventCalendar</name>
    <message>
        <source>地球からの距離 %1 km</source>
        <translation>距地球 %1 公里</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>超级月亮</translation>
    </message>
    <message>
        <source>半影食の始まり %1</source>
        <translation>半影食始 %1</translation>
    </message>
    <message>
        <source>部分食の始まり %1</source>
        <translation>初亏 %1</translation>
    </message>
    <message>
        <source>皆既食の始まり %1</source>
        <translation>食既 %1</translation>
    </message>
    <message>
        <source>食の最大 %1</source>
        <translation>食甚 %1</translation>
    </message>
    <message>
        <source>皆既食の終わり %1</source>
        <translation>生光 %1</translation>
    </message>
    <message>
        <source>部分食の終わり %1</source>
        <translation>复圆 %1</translation>
    </message>
    <message>
        <source>半影食の終わり %1</source>
        <translation>半影食终 %1</translation>
    </message>
    <message>
        <source>この場所から見えます（食の最大に月が地平線の上）</source>
        <translation>此地可见（食甚时月亮在地平线上）</translation>
    </message>
    <message>
        <source>この場所からは見えません（食の最大に月が地平線の下）</source>
        <translation>此地不可见（食甚时月亮在地平线下）</translation>
    </message>
    <message>
        <source>%1（スーパームーン）</source>
        <translation>%1（超级月亮）</translation>
    </message>
    <message>
        <source>この場所からは見えません（月が太陽にかからないか、太陽が地平線の下）</source>
        <translation>此地不可见（月球在此不遮挡太阳，或太阳在地平线下）</translation>
    </message>
</context>
<context>
    <name>MoonCalendar</name>
    <message>
        <source>近地点</source>
        <translation>近地点</translation>
    </message>
    <message>
        <source>遠地点</source>
        <translation>远地点</translation>
    </message>
    <message>
        <source>半影月食</source>
        <translation>半影月食</translation>
    </message>
    <message>
        <source>部分月食</source>
        <translation>月偏食</translation>
    </message>
    <message>
        <source>皆既月食</source>
        <translation>月全食</translation>
    </message>
    <message numerus="yes">
        <source>%n日後</source>
        <translation>
            <numerusform>%n 天后</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n時間後</source>
        <translation>
            <numerusform>%n 小时后</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n分後</source>
        <translation>
            <numerusform>%n 分钟后</numerusform>
        </translation>
    </message>
    <message>
        <source>月</source>
        <translation>一</translation>
    </message>
    <message>
        <source>火</source>
        <translation>二</translation>
    </message>
    <message>
        <source>水</source>
        <translation>三</translation>
    </message>
    <message>
        <source>木</source>
        <translation>四</translation>
    </message>
    <message>
        <source>金</source>
        <translation>五</translation>
    </message>
    <message>
        <source>土</source>
        <translation>六</translation>
    </message>
    <message>
        <source>日</source>
        <translation>日</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>1月</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>8月</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>9月</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>%1年%2</source>
        <extracomment>%1 the year, %2 the month&apos;s name</extracomment>
        <translation>%1年%2</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>超级月亮</translation>
    </message>
    <message>
        <source>見える</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>見えない</source>
        <translation>不可见</translation>
    </message>
    <message>
        <source>、</source>
        <translation>，</translation>
    </message>
    <message>
        <source>%1 月齢 %2</source>
        <extracomment>%1 the date, %2 the Moon&apos;s age</extracomment>
        <translation>%1 月龄 %2</translation>
    </message>
    <message>
        <source>%2%3日 %1</source>
        <extracomment>%1 the weekday, %2 the month, %3 the day of the month: &quot;Thursday 24 December&quot;</extracomment>
        <translation>%2%3日 %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a day, %2 its events</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>これからの出来事</source>
        <translation>近期天象</translation>
    </message>
    <message>
        <source>前の月</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>次の月</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>前の月 (Page Up)</source>
        <translation>上个月 (Page Up)</translation>
    </message>
    <message>
        <source>次の月 (Page Down)</source>
        <translation>下个月 (Page Down)</translation>
    </message>
    <message>
        <source>選んだ日</source>
        <translation>所选日期</translation>
    </message>
    <message>
        <source>★ スーパームーン&#x3000;◐ 月食&#x3000;☀ 日食&#x3000;各日%1の月：白は主な月相の近く、灰色の影は新月の近く</source>
        <extracomment>%1 the evening hour the pictures show</extracomment>
        <translation>★ 超级月亮&#x3000;◐ 月食&#x3000;☀ 日食&#x3000;每日%1的月亮：白色为主要月相附近，灰色为新月附近</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>&#x3000;</translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>月出 %1</translation>
    </message>
    <message>
        <source>月の出なし</source>
        <translation>无月出</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <comment>after the moonrise and a comma</comment>
        <translation>月落 %1</translation>
    </message>
    <message>
        <source>月の入りなし</source>
        <comment>after the moonrise and a comma</comment>
        <translation>无月落</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>日偏食</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>日环食</translation>
    </message>
    <message>
        <source>皆既日食</source>
        <translation>日全食</translation>
    </message>
    <message>
        <source>金環皆既日食</source>
        <translation>全环食</translation>
    </message>
    <message>
        <source>ここからは見えない</source>
        <translation>此地不可见</translation>
    </message>
    <message>
        <source>皆既食</source>
        <translation>全食</translation>
    </message>
    <message>
        <source>金環食</source>
        <translation>环食</translation>
    </message>
    <message>
        <source>部分食</source>
        <translation>偏食</translation>
    </message>
    <message>
        <source>ここから：%1 %2%、%3〜%4</source>
        <extracomment>%1 the kind of solar eclipse seen from the place, %2 the part of the Sun&apos;s disc covered at most in per cent, %3 and %4 the local times of first and last contact</extracomment>
        <translation>此地：%1 %2%，%3–%4</translation>
    </message>
</context>
<context>
    <name>MoonDetailsWindow</name>
    <message>
        <source>月の情報</source>
        <translation>月亮信息</translation>
    </message>
    <message>
        <source>月齢</source>
        <translation>月龄</translation>
    </message>
    <message>
        <source>月相</source>
        <translation>月相</translation>
    </message>
    <message>
        <source>輝面比</source>
        <translation>亮面比</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>MoonPhase</name>
    <message>
        <source>新月</source>
        <translation>新月</translation>
    </message>
    <message>
        <source>上弦前の月</source>
        <translation>蛾眉月</translation>
    </message>
    <message>
        <source>上弦の月</source>
        <translation>上弦月</translation>
    </message>
    <message>
        <source>満月前の月</source>
        <translation>盈凸月</translation>
    </message>
    <message>
        <source>満月</source>
        <translation>满月</translation>
    </message>
    <message>
        <source>満月後の月</source>
        <translation>亏凸月</translation>
    </message>
    <message>
        <source>下弦の月</source>
        <translation>下弦月</translation>
    </message>
    <message>
        <source>下弦後の月</source>
        <translation>残月</translation>
    </message>
</context>
<context>
    <name>MoonWindow</name>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>无法保存设置。</translation>
    </message>
    <message>
        <source>月齢 </source>
        <translation>月龄 </translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <extracomment>%1 the phase&apos;s name, %2 the lit part in whole per cent.</extracomment>
        <translation>%1，亮面 %2%</translation>
    </message>
    <message>
        <source>%1 %2（%3）</source>
        <extracomment>%1 the principal phase, %2 its local date and time, %3 how long until it.</extracomment>
        <translation>%1 %2（%3）</translation>
    </message>
    <message>
        <source>月、月齢 %1日、%2、輝面 %3%</source>
        <extracomment>What a screen reader says for the gadget: %1 the age in days, %2 the phase&apos;s name, %3 the lit part in whole per cent.</extracomment>
        <translation>月亮，月龄 %1 天，%2，亮面 %3 %</translation>
    </message>
    <message>
        <source>オプション(&amp;O)...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>月の情報(&amp;I)...</source>
        <translation>月亮信息(&amp;I)...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>帮助(&amp;H)...</translation>
    </message>
    <message>
        <source>スタートアップに登録(&amp;R)</source>
        <translation>登录时启动(&amp;R)</translation>
    </message>
    <message>
        <source>スタートアップの解除(&amp;D)</source>
        <translation>登录时不启动(&amp;D)</translation>
    </message>
    <message>
        <source>Qorvaについて(&amp;A)...</source>
        <translation>关于 Qorva(&amp;A)...</translation>
    </message>
    <message>
        <source>南半球から見る(&amp;S)</source>
        <translation>从南半球看(&amp;S)</translation>
    </message>
    <message>
        <source>見たままの向き(&amp;V)</source>
        <translation>按此地所见方向(&amp;V)</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Qorva を終了します</source>
        <translation>Qorva 将关闭。</translation>
    </message>
    <message>
        <source>Qorva のデータファイルではありません</source>
        <translation>这不是 Qorva 的数据文件。</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation>找不到帮助文件。</translation>
    </message>
    <message>
        <source>ヘルプファイルを開けませんでした。</source>
        <translation>无法打开帮助文件。</translation>
    </message>
    <message>
        <source>コンピュータ起動時にQorvaを自動起動するようにしますか？</source>
        <translation>登录时自动启动 Qorva 吗？</translation>
    </message>
    <message>
        <source>スタートアップに登録できませんでした。</source>
        <translation>无法设置 Qorva 在登录时启动。</translation>
    </message>
    <message>
        <source>コンピュータ起動時のQorvaの自動起動を削除しますか？</source>
        <translation>不再在登录时自动启动 Qorva 吗？</translation>
    </message>
    <message>
        <source>Qorva Version %1</source>
        <extracomment>%1 the version number.</extracomment>
        <translation>Qorva 版本 %1</translation>
    </message>
    <message>
        <source>場所(&amp;P)...</source>
        <translation>位置(&amp;P)...</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>満月(&amp;F)</source>
        <translation>满月(&amp;F)</translation>
    </message>
    <message>
        <source>新月(&amp;N)</source>
        <translation>新月(&amp;N)</translation>
    </message>
    <message>
        <source>上弦と下弦(&amp;Q)</source>
        <translation>上弦和下弦(&amp;Q)</translation>
    </message>
    <message>
        <source>スーパームーン(&amp;S)</source>
        <translation>超级月亮(&amp;S)</translation>
    </message>
    <message>
        <source>この場所から見える月食(&amp;E)</source>
        <translation>此地可见的月食(&amp;E)</translation>
    </message>
    <message>
        <source>月の出(&amp;R)</source>
        <translation>月出(&amp;R)</translation>
    </message>
    <message>
        <source>1時間後に%1が始まります</source>
        <translation>%1将在一小时后开始</translation>
    </message>
    <message>
        <source>月の出</source>
        <translation>月出</translation>
    </message>
    <message>
        <source>%1から昇ります</source>
        <translation>从%1方升起</translation>
    </message>
    <message>
        <source>お知らせ(&amp;N)</source>
        <translation>通知我(&amp;N)</translation>
    </message>
    <message>
        <source>カレンダーに書き出す(&amp;C)...</source>
        <translation>导出到日历(&amp;C)...</translation>
    </message>
    <message>
        <source>カレンダーに書き出す</source>
        <translation>导出到日历</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>iCalendar 文件 (*.ics)</translation>
    </message>
    <message>
        <source>カレンダーを書き出せませんでした。</source>
        <translation>无法写入日历。</translation>
    </message>
    <message>
        <source>この場所から見える日食(&amp;O)</source>
        <translation>此地可见的日食(&amp;O)</translation>
    </message>
    <message>
        <source>1時間後にこの場所で日食が始まります</source>
        <translation>一小时后此地将开始日食</translation>
    </message>
    <message>
        <source>この場所で日食が始まります</source>
        <translation>此地日食开始</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 the version number</extracomment>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>フォント名:</source>
        <translation>字体:</translation>
    </message>
    <message>
        <source>色</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>月齢を表示する(&amp;A)</source>
        <translation>显示月龄(&amp;A)</translation>
    </message>
    <message>
        <source>高さ(&amp;H):</source>
        <translation>高度(&amp;H):</translation>
    </message>
    <message>
        <source>最前面表示を行う(&amp;T)</source>
        <translation>总在最前(&amp;T)</translation>
    </message>
    <message>
        <source>背景(&amp;W)</source>
        <translation>背景(&amp;W)</translation>
    </message>
    <message>
        <source>文字(&amp;X)</source>
        <translation>文字(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>PlaceDialog</name>
    <message>
        <source>場所</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>絞り込み(&amp;F):</source>
        <translation>筛选(&amp;F):</translation>
    </message>
    <message>
        <source>場所の一覧(&amp;L):</source>
        <translation>地点列表(&amp;L):</translation>
    </message>
    <message>
        <source>タイムゾーンの表 %1 を読めないため、一覧は空です。</source>
        <translation>无法读取时区表 %1，列表为空。</translation>
    </message>
    <message>
        <source>緯度(&amp;A):</source>
        <translation>纬度(&amp;A):</translation>
    </message>
    <message>
        <source>経度(&amp;G):</source>
        <translation>经度(&amp;G):</translation>
    </message>
    <message>
        <source>度で、北緯と東経は正、南緯と西経は負の数。両方空ならタイムゾーンの場所。</source>
        <translation>以度为单位，北纬和东经为正，南纬和西经为负。两项都空则使用时区的位置。</translation>
    </message>
    <message>
        <source>タイムゾーンの場所(&amp;T)</source>
        <translation>按时区定位(&amp;T)</translation>
    </message>
    <message>
        <source>システムのタイムゾーンが決まっていないため、その場所は分かりません。</source>
        <translation>系统未设定时区，因此无法得到其位置。</translation>
    </message>
    <message>
        <source>タイムゾーン %1 には都市がないため、その場所は分かりません。</source>
        <translation>时区 %1 没有城市，因此无法得到其位置。</translation>
    </message>
    <message>
        <source>数として読めません（小数点は「%1」）</source>
        <translation>不是数字（小数点为“%1”）</translation>
    </message>
    <message>
        <source>緯度は %1〜%2 です</source>
        <translation>纬度须在 %1 到 %2 之间</translation>
    </message>
    <message>
        <source>経度は %1〜%2 です</source>
        <translation>经度须在 %1 到 %2 之间</translation>
    </message>
    <message>
        <source>南緯 %1°</source>
        <translation>南纬 %1°</translation>
    </message>
    <message>
        <source>北緯 %1°</source>
        <translation>北纬 %1°</translation>
    </message>
    <message>
        <source>西経 %1°</source>
        <translation>西经 %1°</translation>
    </message>
    <message>
        <source>東経 %1°</source>
        <translation>东经 %1°</translation>
    </message>
    <message>
        <source>緯度も入れるか、両方を空にしてください</source>
        <translation>请同时输入纬度，或两项都留空</translation>
    </message>
    <message>
        <source>経度も入れるか、両方を空にしてください</source>
        <translation>请同时输入经度，或两项都留空</translation>
    </message>
    <message>
        <source>%1（概略）、タイムゾーン %2 から</source>
        <extracomment>%1 the city as written (&quot;Tokyo&quot;), %2 the time zone&apos;s ID (&quot;Asia/Tokyo&quot;)</extracomment>
        <translation>%1（近似），根据时区 %2</translation>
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
        <translation>显示月相和月龄</translation>
    </message>
</context>
<context>
    <name>SkySection</name>
    <message>
        <source>北</source>
        <translation>北</translation>
    </message>
    <message>
        <source>北北東</source>
        <translation>北东北</translation>
    </message>
    <message>
        <source>北東</source>
        <translation>东北</translation>
    </message>
    <message>
        <source>東北東</source>
        <translation>东东北</translation>
    </message>
    <message>
        <source>東</source>
        <translation>东</translation>
    </message>
    <message>
        <source>東南東</source>
        <translation>东东南</translation>
    </message>
    <message>
        <source>南東</source>
        <translation>东南</translation>
    </message>
    <message>
        <source>南南東</source>
        <translation>南东南</translation>
    </message>
    <message>
        <source>南</source>
        <translation>南</translation>
    </message>
    <message>
        <source>南南西</source>
        <translation>南西南</translation>
    </message>
    <message>
        <source>南西</source>
        <translation>西南</translation>
    </message>
    <message>
        <source>西南西</source>
        <translation>西西南</translation>
    </message>
    <message>
        <source>西</source>
        <translation>西</translation>
    </message>
    <message>
        <source>西北西</source>
        <translation>西西北</translation>
    </message>
    <message>
        <source>北西</source>
        <translation>西北</translation>
    </message>
    <message>
        <source>北北西</source>
        <translation>北西北</translation>
    </message>
    <message>
        <source>北緯%1° 東経%2°</source>
        <translation>北纬 %1° 东经 %2°</translation>
    </message>
    <message>
        <source>北緯%1° 西経%2°</source>
        <translation>北纬 %1° 西经 %2°</translation>
    </message>
    <message>
        <source>南緯%1° 東経%2°</source>
        <translation>南纬 %1° 东经 %2°</translation>
    </message>
    <message>
        <source>南緯%1° 西経%2°</source>
        <translation>南纬 %1° 西经 %2°</translation>
    </message>
    <message>
        <source>出ている、高度%1° %2</source>
        <translation>在地平线上，高度 %1° %2</translation>
    </message>
    <message>
        <source>地平線の下</source>
        <translation>在地平线下</translation>
    </message>
    <message>
        <source>（タイムゾーンからの推定）</source>
        <translation>（根据时区估计）</translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>月出 %1</translation>
    </message>
    <message>
        <source>南中 %1</source>
        <translation>中天 %1</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <translation>月落 %1</translation>
    </message>
    <message>
        <source>一日中出ている</source>
        <translation>全天在地平线上</translation>
    </message>
    <message>
        <source>一日中地平線の下</source>
        <translation>全天在地平线下</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 公里</translation>
    </message>
    <message>
        <source>月の絵: %1、輝面比%2%</source>
        <translation>月亮图像：%1，亮面 %2%</translation>
    </message>
    <message>
        <source>、この場所から見た向き</source>
        <translation>，按此地所见方向</translation>
    </message>
    <message>
        <source>、南半球から見た向き</source>
        <translation>，从南半球看</translation>
    </message>
    <message>
        <source>この場所から見た月</source>
        <translation>从此地看到的月亮</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>明日</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>現在</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>月の出と月の入り、月の位置は、メニューの「場所...」で場所を決めると出ます。</source>
        <translation>在菜单的“位置...”中设定位置后，这里会显示月出、月落和月亮的方位。</translation>
    </message>
</context>
<context>
    <name>SolarEclipse</name>
    <message>
        <source>皆既日食</source>
        <translation>日全食</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>日环食</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>日偏食</translation>
    </message>
    <message>
        <source>%1、太陽の%2%が隠れる</source>
        <extracomment>%1 the kind of eclipse seen, %2 the part of the Sun&apos;s disc covered at most, in per cent</extracomment>
        <translation>%1，太阳被遮 %2%</translation>
    </message>
    <message>
        <source>始め %1（太陽の高度 %2°）</source>
        <extracomment>%1 the first contact&apos;s time, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>初亏 %1（太阳高度 %2°）</translation>
    </message>
    <message>
        <source>皆既 %1〜%2</source>
        <extracomment>%1 and %2 the times the Moon covers the whole Sun from and to</extracomment>
        <translation>全食 %1–%2</translation>
    </message>
    <message>
        <source>金環 %1〜%2</source>
        <translation>环食 %1–%2</translation>
    </message>
    <message>
        <source>最大 %1（%2°）</source>
        <extracomment>%1 the time of the greatest eclipse seen, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>食甚 %1（%2°）</translation>
    </message>
    <message>
        <source>終わり %1（%2°）</source>
        <extracomment>%1 the last contact&apos;s time, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>复圆 %1（%2°）</translation>
    </message>
    <message>
        <source>日出帯食</source>
        <translation>带食日出</translation>
    </message>
    <message>
        <source>日没帯食</source>
        <translation>带食日落</translation>
    </message>
    <message>
        <source>：</source>
        <extracomment>between the kind and the stages of a solar eclipse seen</extracomment>
        <translation>：</translation>
    </message>
    <message>
        <source>、</source>
        <translation>，</translation>
    </message>
    <message>
        <source>太陽を直接見ないこと。必ず日食グラスなど専用のフィルターを使う。</source>
        <translation>切勿直视太阳，务必使用日食眼镜等专用滤光镜。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 で既に動いています</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>已在使用 %1 运行</translation>
    </message>
    <message>
        <source>%1 で既に動いています。前面に出しました</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>已在使用 %1 运行；已将其置于最前</translation>
    </message>
    <message>
        <source>%1 で既に動いていますが、どこで動いているかは %2 にもシステムのロックの表にも書かれていません</source>
        <extracomment>%1 the settings file, %2 the lock file.</extracomment>
        <translation>已在使用 %1 运行，但 %2 和系统的锁表都没有说明它在哪里运行</translation>
    </message>
    <message>
        <source>%1 で既に動いています（ディスプレイ %2）</source>
        <extracomment>%1 the settings file, %2 the display the running gadget is on.</extracomment>
        <translation>已在显示 %2 上使用 %1 运行</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; を無視します: 倍率は0より大きく%3以下の数でなければなりません</source>
        <extracomment>%1 the variable&apos;s name, %2 its value, %3 the largest factor (8).</extracomment>
        <translation>忽略 %1=&quot;%2&quot;：缩放系数必须是大于 0 且不超过 %3 的数</translation>
    </message>
    <message>
        <source>このガジェットが動いている場所を書き留められません（%1）。2回目の起動ではシステムのロックの表から探します</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>无法记下此小部件在哪里运行（%1）；第二次启动时将在系统的锁表中查找它</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（&quot;%1&quot; を開けません）。DISPLAY と X サーバーが動いているかを確かめてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY).</extracomment>
        <translation>没有可显示小部件的 X 显示（无法打开“%1”）；请检查 DISPLAY 以及 X 服务器是否在运行</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（DISPLAY が設定されていません）。デスクトップのセッションから起動してください</source>
        <translation>没有可显示小部件的 X 显示（未设置 DISPLAY）；请从桌面会话中启动</translation>
    </message>
    <message>
        <source>ディスプレイ &quot;%1&quot; は1ピクセルあたり%2ビットです。ウィンドウは15ビット以上でしか描けないため、ガジェットは空白のままになります。X サーバーを1ピクセルあたり16ビットか24ビットで動かしてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY), %2 its bits per pixel.</extracomment>
        <translation>显示“%1”为每像素 %2 位；窗口只能在 15 位或以上绘制，因此小部件将保持空白。请以每像素 16 或 24 位运行 X 服务器</translation>
    </message>
    <message>
        <source>他のガジェットが %1 を使っていないことを確かめられません（ロックなし: %2）。このまま起動します</source>
        <extracomment>%1 the settings file, %2 why it could not be locked.</extracomment>
        <translation>无法确认没有其他小部件在使用 %1（无锁：%2）；仍然启动</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>翻訳ファイル %1 を読めません。正しい .qm ファイルではありません</source>
        <extracomment>%1 the file&apos;s path.</extracomment>
        <translation>无法读取翻译 %1：它不是有效的 .qm 文件</translation>
    </message>
</context>
</TS>
