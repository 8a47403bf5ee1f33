<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="ja">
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
월출 %1, 월몰 %2</translation>
    </message>
    <message>
        <source> (設定)</source>
        <translation> (설정)</translation>
    </message>
    <message>
        <source> (タイムゾーンからの推定)</source>
        <translation> (시간대로 추정, 대략)</translation>
    </message>
    <message>
        <source>場所が分からないため、月の出・月の入りと方角は出せません。
--place 緯度,経度 で指定するか、オプションの「場所」で設定してください。
</source>
        <translation>위치를 알 수 없어 월출, 월몰과 방위를 낼 수 없습니다.
--place 위도,경도 로 지정하거나 옵션의 “위치”에서 설정하십시오.
</translation>
    </message>
    <message>
        <source>地球からの距離: %1 km</source>
        <translation>거리: %1 km</translation>
    </message>
    <message>
        <source>場所: %1</source>
        <translation>위치: %1</translation>
    </message>
    <message>
        <source>35日以内になし</source>
        <translation>35일 안에 없음</translation>
    </message>
    <message>
        <source>月の出: %1</source>
        <translation>월출: %1</translation>
    </message>
    <message>
        <source>南中: %1</source>
        <translation>남중: %1</translation>
    </message>
    <message>
        <source>月の入り: %1</source>
        <translation>월몰: %1</translation>
    </message>
    <message>
        <source>現在: %1</source>
        <translation>지금: %1</translation>
    </message>
    <message numerus="yes">
        <source>1600年より前と2500年より後の時刻は、地球の自転の遅れ（ΔT）が確かでないため、少なくとも%n分ずれることがあります</source>
        <extracomment>%n the minutes deltaT may move the times by (a lower bound after 2500).</extracomment>
        <translation>
            <numerusform>1600년 이전과 2500년 이후의 시각은 지구 자전의 느려짐(ΔT)을 정확히 알 수 없어 최소 %n분의 오차가 있을 수 있습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 の値がありません（ツールキットのオプションで、ガジェットの起動用です）</source>
        <extracomment>%1 the option as given (&quot;-session&quot;).</extracomment>
        <translation>%1의 값이 없습니다 (툴킷의 옵션으로, 가젯을 시작할 때 씁니다)</translation>
    </message>
    <message>
        <source>%1 はツールキットのオプションで、ガジェットの起動用です。単独か、ほかのツールキットのオプションと共に使い、--age、--phases などとは使えません</source>
        <extracomment>%1 the option as given (&quot;-display&quot;).</extracomment>
        <translation>%1은(는) 툴킷의 옵션으로, 가젯을 시작할 때 씁니다: 단독으로 또는 다른 툴킷 옵션과 함께 쓰고, --age, --phases 등과는 함께 쓰지 마십시오</translation>
    </message>
    <message>
        <source>現在</source>
        <comment>after now</comment>
        <extracomment>What follows &quot;after&quot; in &quot;the phases after now&quot;: the present instant.</extracomment>
        <translation>현재</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は0000年より前になります</source>
        <extracomment>%1 the option, %2 the instant: &quot;2026-01-01&quot; quoted, or &quot;now&quot;.</extracomment>
        <translation>%1: %2 이후의 위상이 0000년 이전이 됩니다</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は9999年より後になります</source>
        <translation>%1: %2 이후의 위상이 9999년 이후가 됩니다</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは0000年より前になります</source>
        <translation>%1: %2 이후의 이벤트가 0000년 이전이 됩니다</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは9999年より後になります</source>
        <translation>%1: %2 이후의 이벤트가 9999년 이후가 됩니다</translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件のイベントは9999年を越えます</source>
        <extracomment>%n how many were asked for, %1 the instant they follow (&quot;2026-01-01&quot; quoted, or now).</extracomment>
        <translation>
            <numerusform>--count: %1 이후의 이벤트 %n개가 9999년을 넘어갑니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件の月相は9999年を越えます</source>
        <translation>
            <numerusform>--count: %1 이후의 위상 %n개가 9999년을 넘어갑니다</numerusform>
        </translation>
    </message>
    <message>
        <source>詳しくは &apos;qorva --help&apos; を見てください。</source>
        <translation>자세한 내용은 &apos;qorva --help&apos;를 참고하십시오.</translation>
    </message>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <extracomment>%1 the option&apos;s name without its dashes.</extracomment>
        <translation>알 수 없는 옵션 &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; の後に値がありません</source>
        <extracomment>%1 the option as given (&quot;--at&quot;).</extracomment>
        <translation>&apos;%1&apos; 뒤에 값이 없습니다.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; に値は付けられません</source>
        <extracomment>%1 the option as given (&quot;--age&quot;), which takes no value.</extracomment>
        <translation>&apos;%1&apos; 뒤에 예상하지 못한 값이 있습니다.</translation>
    </message>
    <message>
        <source>年が0000から9999の外です</source>
        <translation>연도가 0000에서 9999 사이가 아닙니다</translation>
    </message>
    <message>
        <source>%1月はありません</source>
        <extracomment>%1 the month as given, two digits.</extracomment>
        <translation>%1월은 없습니다</translation>
    </message>
    <message>
        <source>%1日はありません: %2は%3日までです</source>
        <extracomment>%1 the day as given, two digits; %2 the year and month (&quot;2026-02&quot;); %3 its days.</extracomment>
        <translation>%1일은 없습니다: %2은(는) %3일까지입니다</translation>
    </message>
    <message>
        <source>%1時は範囲外です（00-23）</source>
        <extracomment>%1 the hour as given, two digits.</extracomment>
        <translation>시 %1이(가) 범위를 벗어났습니다 (00-23)</translation>
    </message>
    <message>
        <source>%1分は範囲外です（00-59）</source>
        <extracomment>%1 the minute as given, two digits.</extracomment>
        <translation>분 %1이(가) 범위를 벗어났습니다 (00-59)</translation>
    </message>
    <message>
        <source>%1秒は範囲外です（00-59）</source>
        <extracomment>%1 the second as given, two digits.</extracomment>
        <translation>초 %1이(가) 범위를 벗어났습니다 (00-59)</translation>
    </message>
    <message>
        <source>UTC からの時差が範囲外です（-23:59 から +23:59）</source>
        <translation>UTC 오프셋이 범위를 벗어났습니다 (-23:59 ~ +23:59)</translation>
    </message>
    <message>
        <source>末尾に余分な %1 があります</source>
        <extracomment>%1 what is left over after the time, quoted.</extracomment>
        <translation>끝에 예상하지 못한 %1이(가) 있습니다</translation>
    </message>
    <message>
        <source>UTC からの時差がなく、現地の時差も分かりません</source>
        <translation>UTC 오프셋이 없고 현지 오프셋도 알 수 없습니다</translation>
    </message>
    <message>
        <source>その現地時刻はありません（時計がそこを飛ばします）</source>
        <translation>그 현지 시각은 존재하지 않습니다 (시계가 건너뜁니다)</translation>
    </message>
    <message>
        <source>2026-12-24 のような日付か、2026-12-24T14:28:07 のような日付と時刻の後に Z、+09:00 または何も付けない形（現地時刻）が必要です</source>
        <translation>2026-12-24 같은 날짜, 또는 2026-12-24T14:28:07 같은 날짜와 시각 뒤에 Z, +09:00 또는 아무것도 없는 형식(현지 시각)이어야 합니다</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option, %2 its value.</extracomment>
        <translation>%1: &quot;%2&quot;은(는) 현지 시간대에서 0000년부터 9999년의 범위를 벗어납니다</translation>
    </message>
    <message>
        <source>%1: 現在は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option (--age or --sky), when the clock&apos;s now is outside the years.</extracomment>
        <translation>%1: 현재가 현지 시간대에서 0000년부터 9999년의 범위를 벗어납니다</translation>
    </message>
    <message>
        <source>%1 が2回以上指定されています</source>
        <extracomment>%1 the option (&quot;--at&quot;).</extracomment>
        <translation>%1이(가) 두 번 이상 지정되었습니다</translation>
    </message>
    <message>
        <source>--place: &quot;%1&quot; は LAT,LON の形ではありません: 小数点にピリオドを使う2つの数で、緯度は -90 から 90、経度は -180 から 180（北と東が正）</source>
        <extracomment>%1 the value given. LAT,LON is the form of the value, as --help names it.</extracomment>
        <translation>--place: &quot;%1&quot;은(는) LAT,LON 형식이 아닙니다: 소수점을 쓰는 두 수로, 위도는 -90에서 90, 경도는 -180에서 180 (북쪽과 동쪽이 양수)</translation>
    </message>
    <message>
        <source>--at: 次の月の出、南中または月の入りは9999年より後です</source>
        <translation>--at: 달의 다음 월출, 남중 또는 월몰이 9999년 이후입니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は %2 から %3 までの整数ではありません</source>
        <extracomment>%1 the value given, %2 and %3 the smallest and largest count.</extracomment>
        <translation>&quot;%1&quot;은(는) %2에서 %3 사이의 정수가 아닙니다</translation>
    </message>
    <message>
        <source>余分な引数 &quot;%1&quot;</source>
        <extracomment>%1 the argument, which is not an option.</extracomment>
        <translation>예상하지 못한 인수 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--age、--phases、--events、--sky は同時に使えません</source>
        <translation>--age, --phases, --events, --sky는 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>--json、--at、--from、--count、--place と --format は --age、--phases、--events または --sky と共に使います</source>
        <translation>--json, --at, --from, --count, --place, --format은 --age, --phases, --events 또는 --sky와 함께 씁니다</translation>
    </message>
    <message>
        <source>--from と --count は --phases と --events に使います（--age と --sky には --at）</source>
        <translation>--from과 --count는 --phases와 --events에 씁니다 (--age와 --sky에는 --at)</translation>
    </message>
    <message>
        <source>--at は --age と --sky に使います（--phases と --events には --from）</source>
        <translation>--at은 --age와 --sky에 씁니다 (--phases와 --events에는 --from)</translation>
    </message>
    <message>
        <source>--place は --sky、--events と --age --format waybar に使います</source>
        <translation>--place는 --sky, --events, --age --format waybar에 씁니다</translation>
    </message>
    <message>
        <source>--format は --age（waybar）と --events（ics）に使います</source>
        <translation>--format은 --age(waybar)와 --events(ics)에 씁니다</translation>
    </message>
    <message>
        <source>--format と --json は同時に使えません</source>
        <translation>--format과 --json은 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>--format: &quot;%1&quot; は使える形式ではありません（%2）</source>
        <extracomment>%1 the value given, %2 the one format that goes there.</extracomment>
        <translation>--format: &quot;%1&quot;은(는) 쓸 수 있는 형식이 아닙니다 (%2)</translation>
    </message>
    <message>
        <source>--format: %1 より後の次の主な月相、月の出または月の入りは9999年より後です</source>
        <extracomment>%1 the instant: &quot;2026-01-01&quot; quoted, or now.</extracomment>
        <translation>--format: %1 이후의 다음 주요 위상, 월출 또는 월몰이 9999년 이후입니다</translation>
    </message>
    <message>
        <source>出力を書き込めません: %1</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>출력을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>書き込みエラー</source>
        <translation>쓰기 오류</translation>
    </message>
    <message>
        <source>現在の月齢を1行で出力します。ガジェットと同じ小数2桁の月齢（日）、月相の名前、月面の輝いている部分の割合（%）。例:</source>
        <translation>지금의 월령을 한 줄로 출력합니다: 소수 둘째 자리까지의 월령(일, 가젯에 표시되는 것과 같음), 위상의 이름, 달 표면이 빛나는 부분의 비율(%). 예:</translation>
    </message>
    <message>
        <source>現在ではなく TIME の時点の月齢（または空）を出力します。</source>
        <translation>지금 대신 TIME 시점의 월령(또는 하늘)을 출력합니다.</translation>
    </message>
    <message>
        <source>--age と共に: waybar のカスタムモジュール用の JSON を1行出力します。&quot;text&quot;（月齢）、&quot;alt&quot; と &quot;class&quot;（月相のキー）、&quot;percentage&quot;（輝いている割合 %）、&quot;tooltip&quot;（名前、次の主な月相とそれまでの時間、場所が分かれば月の出と月の入り）。</source>
        <translation>--age와 함께: waybar 사용자 정의 모듈용 JSON 한 줄을 출력합니다: &quot;text&quot;(월령), &quot;alt&quot;와 &quot;class&quot;(위상의 키), &quot;percentage&quot;(빛나는 비율 %), &quot;tooltip&quot;(이름, 다음 주요 위상과 그때까지 남은 시간, 위치를 알면 월출과 월몰).</translation>
    </message>
    <message>
        <source>次の主な月相を1行に1つずつ出力します。ロケールの短い形式による現地の日付と時刻、固定のキー（new-moon, first-quarter, full-moon, last-quarter）、名前。例:</source>
        <translation>다음 주요 위상을 한 줄에 하나씩 출력합니다: 로캘의 짧은 형식으로 된 현지 날짜와 시각, 고정된 키(new-moon, first-quarter, full-moon, last-quarter), 이름. 예:</translation>
    </message>
    <message>
        <source>次の月相、近地点、遠地点、月食と日食を時刻の順に1行に1つずつ出力します。時刻（食は食の最大）、固定のキー（月相のキー、perigee, apogee, lunar-eclipse, solar-eclipse）、名前と詳細: distance=KM（地球の中心から月の中心まで。満月、近地点、遠地点）、supermoon=true|false（360000 km 未満の満月）、月食では kind=penumbral|partial|total、各段階の分数（penumbral=, partial=, total=）と visible=true|false（場所が分かるとき、食の最大にその場所で月が地平線の上にあるか）、日食では kind と、場所が分かるときそこから見える様子。</source>
        <translation>다음 위상, 근지점, 원지점, 월식과 일식을 시간 순서로 한 줄에 하나씩 출력합니다: 시각(식은 최대식), 고정된 키(위상의 키, perigee, apogee, lunar-eclipse, solar-eclipse), 이름과 세부 정보: distance=KM(지구 중심에서 달 중심까지, 보름달, 근지점, 원지점에), supermoon=true|false(360000 km 미만의 보름달), 월식에는 kind=penumbral|partial|total, 각 단계의 분(penumbral=, partial=, total=), visible=true|false(위치를 알 때, 최대식에 그 위치에서 달이 지평선 위에 있는지), 일식에는 kind와, 위치를 알 때 그곳에서 보이는 모습.</translation>
    </message>
    <message>
        <source>--events と共に: カレンダープログラム用の iCalendar ファイル（RFC 5545）を出力します。イベントごとに UTC の時刻、名前と詳細。次のように作り、moon.ics をカレンダープログラムに読み込みます:</source>
        <translation>--events와 함께: 달력 프로그램용 iCalendar 파일(RFC 5545)을 출력합니다. 이벤트마다 UTC 시각, 이름, 세부 정보가 있습니다. 아래처럼 만든 다음 moon.ics를 달력 프로그램에서 가져오십시오:</translation>
    </message>
    <message>
        <source>現在より後ではなく TIME より後の月相またはイベントを出力します。</source>
        <translation>지금 이후 대신 TIME 이후의 위상 또는 이벤트를 출력합니다.</translation>
    </message>
    <message>
        <source>出力する数。1から10000まで（既定は月相4、イベント8）。</source>
        <translation>출력할 개수, 1에서 10000까지 (기본값은 위상 4개, 이벤트 8개).</translation>
    </message>
    <message>
        <source>同じ内容を JSON で出力します。--age では1つのオブジェクト、--phases と --events ではオブジェクトのリスト。フィールド: &quot;time&quot;（UTC からの時差付きの ISO 8601）、&quot;age&quot;（表示どおり）、&quot;phase&quot;（new-moon, waxing-crescent, first-quarter, waxing-gibbous, full-moon, waning-gibbous, last-quarter, waning-crescent）、&quot;name&quot;、&quot;illumination&quot;（0から1）、&quot;principal&quot;（新月、上弦、満月、下弦の前後でガジェットの絵が白くなるとき true）。月相は &quot;time&quot;、&quot;phase&quot;、&quot;name&quot;、イベントは &quot;time&quot;、&quot;event&quot;、&quot;name&quot; と、上と同じく &quot;distance&quot;、&quot;supermoon&quot;、&quot;kind&quot;、&quot;duration&quot;（分単位の {&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;}）、&quot;visible&quot;。</source>
        <translation>같은 내용을 JSON으로 출력합니다: --age는 객체 하나, --phases와 --events는 객체의 목록. 필드: &quot;time&quot;(UTC 오프셋이 붙은 ISO 8601), &quot;age&quot;(표시되는 대로), &quot;phase&quot;(new-moon, waxing-crescent, first-quarter, waxing-gibbous, full-moon, waning-gibbous, last-quarter, waning-crescent), &quot;name&quot;, &quot;illumination&quot;(0에서 1), &quot;principal&quot;(삭, 상현, 망, 하현 무렵 가젯의 그림이 흰색이 될 때 true). 위상에는 &quot;time&quot;, &quot;phase&quot;, &quot;name&quot;, 이벤트에는 &quot;time&quot;, &quot;event&quot;, &quot;name&quot;과 위와 같이 &quot;distance&quot;, &quot;supermoon&quot;, &quot;kind&quot;, &quot;duration&quot;(분 단위의 {&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;}), &quot;visible&quot;.</translation>
    </message>
    <message>
        <source>あなたの場所から見た月: 次の月の出、南中（最も高くなるとき。真南または真北）と月の入りの現地時刻、現在の位置（高度と方位）と距離。--json では1つのオブジェクト: &quot;time&quot;、&quot;place&quot;（{&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option、settings または time-zone}、または null）、&quot;altitude&quot; と &quot;azimuth&quot;（度。方位は北から東回り）、&quot;distance&quot;（km、中心から中心まで）、&quot;rise&quot;、&quot;transit&quot;、&quot;set&quot;（UTC からの時差付きの ISO 8601。35日以内にないときは null）。</source>
        <translation>당신의 위치에서 본 달: 다음 월출, 남중(가장 높이 뜰 때, 정남 또는 정북), 월몰의 현지 시각, 지금의 위치(고도와 방위), 거리. --json에서는 객체 하나: &quot;time&quot;, &quot;place&quot;({&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option, settings 또는 time-zone} 또는 null), &quot;altitude&quot;와 &quot;azimuth&quot;(도, 방위는 북에서 동쪽으로), &quot;distance&quot;(km, 중심에서 중심까지), &quot;rise&quot;, &quot;transit&quot;, &quot;set&quot;(UTC 오프셋이 붙은 ISO 8601, 35일 안에 없으면 null).</translation>
    </message>
    <message>
        <source>--sky、--events と waybar の行に使う場所。10進の度で、北と東が正。例: 35.68,139.69 または -33.87,151.21。指定がなければオプションの場所（設定ファイルの Latitude と Longitude）、それもなければタイムゾーンの場所（おおよそ: その主な都市）。</source>
        <translation>--sky, --events, waybar 줄에 쓰는 위치를 십진수 도로 지정합니다. 북쪽과 동쪽이 양수이며, 예를 들면 35.68,139.69 또는 -33.87,151.21. 지정하지 않으면 옵션의 위치(설정 파일의 Latitude와 Longitude), 그것도 없으면 시간대의 위치(대략: 그 주요 도시).</translation>
    </message>
    <message>
        <source>専用の設定ファイル（NAME.ini）、自動起動の項目とロックを持つガジェットを起動します。NAME は1から64文字の英字、数字、- と _ で、- で始まらないもの。上のオプションと共に使うと、場所を読む設定ファイルを選びます。</source>
        <translation>전용 설정 파일(NAME.ini), 자동 시작 항목, 잠금을 가진 가젯을 시작합니다. NAME은 1에서 64자의 영문자, 숫자, -, _이며 -로 시작하지 않습니다. 위의 옵션과 함께 쓰면 위치를 읽을 설정 파일을 고릅니다.</translation>
    </message>
    <message>
        <source>このテキストを表示します。</source>
        <translation>이 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>バージョンを表示します。</source>
        <translation>버전을 표시합니다.</translation>
    </message>
    <message>
        <source>使い方:</source>
        <extracomment>The word before the forms of the command, as manuals of the language write it.</extracomment>
        <translation>사용법:</translation>
    </message>
    <message>
        <source>オプションなしで起動すると、月を表示する小さなウィンドウ（ガジェット）が開きます。次のオプションは答えを出力して終了し、ディスプレイを必要としません。</source>
        <translation>옵션 없이 실행하면 Qorva는 달을 보여 주는 작은 창인 가젯을 시작합니다. 아래 옵션은 답을 출력하고 끝나며, 디스플레이가 필요 없습니다.</translation>
    </message>
    <message>
        <source>TIME は0000年から9999年までの ISO 8601 の日付、または日付と時刻です。例:</source>
        <translation>TIME은 0000년부터 9999년까지의 ISO 8601 날짜 또는 날짜와 시각입니다. 예:</translation>
    </message>
    <message>
        <source>Z や時差がなければ現地時刻です。日付だけなら、その日の最初の瞬間（午前0時。時計が午前0時を飛ばす日は時計が進む瞬間）です。JSON では各月相の時刻は秒単位で1つ: --from にその時刻を与えると次の月相から出力します。現地の時差が分単位でないか +-23:59 を超えるとき、JSON の時刻は Z 付きの UTC です。時刻は1600年から2500年まで約1分の精度です。その外では、ΔT によってどれだけずれうるかを標準エラーに出力します。</source>
        <translation>Z나 오프셋이 없으면 현지 시각입니다. 날짜만 있으면 그날의 첫 순간(자정, 또는 시계가 자정을 건너뛰는 날에는 시계가 넘어가는 순간)입니다. JSON에서 각 위상의 시각은 초 단위로 하나입니다: 그 시각을 --from에 주면 다음 위상부터 출력합니다. 현지 오프셋이 분 단위가 아니거나 +-23:59를 넘으면 JSON 시각은 Z가 붙은 UTC입니다. 시각은 1600년부터 2500년까지 약 1분 정확도입니다. 그 밖에서는 deltaT로 얼마나 어긋날 수 있는지 stderr에 알립니다.</translation>
    </message>
    <message>
        <source>テキストはガジェットと同じ言語です: 日本語または C のロケールでは日本語、それ以外ではロケールの翻訳、翻訳がなければ英語（LC_ALL、LC_MESSAGES、LANG。ロケールが C でなければ LANGUAGE の一覧が先）。日付、時刻と数はロケールに従います。出力は UTF-8 です。</source>
        <translation>텍스트는 가젯과 같은 언어입니다: 일본어 또는 C 로캘에서는 일본어, 그 밖에는 로캘의 번역, 번역이 없으면 영어 (LC_ALL, LC_MESSAGES, LANG. 로캘이 C가 아니면 LANGUAGE의 목록이 먼저). 날짜, 시각, 숫자는 로캘을 따릅니다. 출력은 UTF-8입니다.</translation>
    </message>
    <message>
        <source>終了ステータス: 0 完了、1 出力を書き込めなかった、2 不正なオプションまたは値。</source>
        <translation>종료 상태: 0 완료, 1 출력을 쓸 수 없음, 2 잘못된 옵션 또는 값.</translation>
    </message>
    <message>
        <source>--instance: &quot;%1&quot; は単純な名前ではありません: 英字、数字、- と _ の64文字までで、- で始まらないもの</source>
        <extracomment>%1 the name given.</extracomment>
        <translation>--instance: &quot;%1&quot;은(는) 단순한 이름이 아닙니다: 영문자, 숫자, -, _로 -로 시작하지 않고 64자까지</translation>
    </message>
    <message>
        <source>--instance: 名前が必要です（英字、数字、- と _）</source>
        <translation>--instance: 이름이 필요합니다 (영문자, 숫자, -, _)</translation>
    </message>
</context>
<context>
    <name>EventCalendar</name>
    <message>
        <source>地球からの距離 %1 km</source>
        <translation>지구에서의 거리: %1 km</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>슈퍼문</translation>
    </message>
    <message>
        <source>半影食の始まり %1</source>
        <translation>반영식 시작 %1</translation>
    </message>
    <message>
        <source>部分食の始まり %1</source>
        <translation>부분식 시작 %1</translation>
    </message>
    <message>
        <source>皆既食の始まり %1</source>
        <translation>개기식 시작 %1</translation>
    </message>
    <message>
        <source>食の最大 %1</source>
        <translation>최대식 %1</translation>
    </message>
    <message>
        <source>皆既食の終わり %1</source>
        <translation>개기식 종료 %1</translation>
    </message>
    <message>
        <source>部分食の終わり %1</source>
        <translation>부분식 종료 %1</translation>
    </message>
    <message>
        <source>半影食の終わり %1</source>
        <translation>반영식 종료 %1</translation>
    </message>
    <message>
        <source>この場所から見えます（食の最大に月が地平線の上）</source>
        <translation>이곳에서 보입니다 (최대식 때 달이 지평선 위)</translation>
    </message>
    <message>
        <source>この場所からは見えません（食の最大に月が地平線の下）</source>
        <translation>이곳에서 보이지 않습니다 (최대식 때 달이 지평선 아래)</translation>
    </message>
    <message>
        <source>%1（スーパームーン）</source>
        <translation>%1 (슈퍼문)</translation>
    </message>
    <message>
        <source>この場所からは見えません（月が太陽にかからないか、太陽が地平線の下）</source>
        <translation>이곳에서는 보이지 않습니다 (이곳에서는 달이 태양을 가리지 않거나 태양이 지평선 아래에 있습니다)</translation>
    </message>
</context>
<context>
    <name>MoonCalendar</name>
    <message>
        <source>近地点</source>
        <translation>근지점</translation>
    </message>
    <message>
        <source>遠地点</source>
        <translation>원지점</translation>
    </message>
    <message>
        <source>半影月食</source>
        <translation>반영월식</translation>
    </message>
    <message>
        <source>部分月食</source>
        <translation>부분월식</translation>
    </message>
    <message>
        <source>皆既月食</source>
        <translation>개기월식</translation>
    </message>
    <message numerus="yes">
        <source>%n日後</source>
        <translation>
            <numerusform>%n일 후</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n時間後</source>
        <translation>
            <numerusform>%n시간 후</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n分後</source>
        <translation>
            <numerusform>%n분 후</numerusform>
        </translation>
    </message>
    <message>
        <source>月</source>
        <translation>월</translation>
    </message>
    <message>
        <source>火</source>
        <translation>화</translation>
    </message>
    <message>
        <source>水</source>
        <translation>수</translation>
    </message>
    <message>
        <source>木</source>
        <translation>목</translation>
    </message>
    <message>
        <source>金</source>
        <translation>금</translation>
    </message>
    <message>
        <source>土</source>
        <translation>토</translation>
    </message>
    <message>
        <source>日</source>
        <translation>일</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>1月</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>8月</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>9月</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>12월</translation>
    </message>
    <message>
        <source>%1年%2</source>
        <extracomment>%1 the year, %2 the month&apos;s name</extracomment>
        <translation>%1년 %2</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>슈퍼문</translation>
    </message>
    <message>
        <source>見える</source>
        <translation>보임</translation>
    </message>
    <message>
        <source>見えない</source>
        <translation>안 보임</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 月齢 %2</source>
        <extracomment>%1 the date, %2 the Moon&apos;s age</extracomment>
        <translation>%1 월령 %2</translation>
    </message>
    <message>
        <source>%2%3日 %1</source>
        <extracomment>%1 the weekday, %2 the month, %3 the day of the month: &quot;Thursday 24 December&quot;</extracomment>
        <translation>%2 %3일 %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a day, %2 its events</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>これからの出来事</source>
        <translation>다가오는 천문 현상</translation>
    </message>
    <message>
        <source>前の月</source>
        <translation>이전 달</translation>
    </message>
    <message>
        <source>次の月</source>
        <translation>다음 달</translation>
    </message>
    <message>
        <source>前の月 (Page Up)</source>
        <translation>이전 달 (Page Up)</translation>
    </message>
    <message>
        <source>次の月 (Page Down)</source>
        <translation>다음 달 (Page Down)</translation>
    </message>
    <message>
        <source>選んだ日</source>
        <translation>선택한 날</translation>
    </message>
    <message>
        <source>★ スーパームーン&#x3000;◐ 月食&#x3000;☀ 日食&#x3000;各日%1の月：白は主な月相の近く、灰色の影は新月の近く</source>
        <extracomment>%1 the evening hour the pictures show</extracomment>
        <translation>★ 슈퍼문  ◐ 월식  ☀ 일식  매일 %1의 달: 흰색은 주요 위상 근처, 회색은 삭 근처</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>  </translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>월출 %1</translation>
    </message>
    <message>
        <source>月の出なし</source>
        <translation>월출 없음</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <comment>after the moonrise and a comma</comment>
        <translation>월몰 %1</translation>
    </message>
    <message>
        <source>月の入りなし</source>
        <comment>after the moonrise and a comma</comment>
        <translation>월몰 없음</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>부분일식</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>금환일식</translation>
    </message>
    <message>
        <source>皆既日食</source>
        <translation>개기일식</translation>
    </message>
    <message>
        <source>金環皆既日食</source>
        <translation>금환개기일식</translation>
    </message>
    <message>
        <source>ここからは見えない</source>
        <translation>여기서는 보이지 않음</translation>
    </message>
    <message>
        <source>皆既食</source>
        <translation>개기식</translation>
    </message>
    <message>
        <source>金環食</source>
        <translation>금환식</translation>
    </message>
    <message>
        <source>部分食</source>
        <translation>부분식</translation>
    </message>
    <message>
        <source>ここから：%1 %2%、%3〜%4</source>
        <extracomment>%1 the kind of solar eclipse seen from the place, %2 the part of the Sun&apos;s disc covered at most in per cent, %3 and %4 the local times of first and last contact</extracomment>
        <translation>여기서: %1 %2%, %3~%4</translation>
    </message>
</context>
<context>
    <name>MoonDetailsWindow</name>
    <message>
        <source>月の情報</source>
        <translation>달 정보</translation>
    </message>
    <message>
        <source>月齢</source>
        <translation>월령</translation>
    </message>
    <message>
        <source>月相</source>
        <translation>위상</translation>
    </message>
    <message>
        <source>輝面比</source>
        <translation>밝은 면 비율</translation>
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
        <translation>삭</translation>
    </message>
    <message>
        <source>上弦前の月</source>
        <translation>초승달</translation>
    </message>
    <message>
        <source>上弦の月</source>
        <translation>상현달</translation>
    </message>
    <message>
        <source>満月前の月</source>
        <translation>상현망간의 달</translation>
    </message>
    <message>
        <source>満月</source>
        <translation>보름달</translation>
    </message>
    <message>
        <source>満月後の月</source>
        <translation>하현망간의 달</translation>
    </message>
    <message>
        <source>下弦の月</source>
        <translation>하현달</translation>
    </message>
    <message>
        <source>下弦後の月</source>
        <translation>그믐달</translation>
    </message>
</context>
<context>
    <name>MoonWindow</name>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>설정을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>月齢 </source>
        <translation>월령 </translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <extracomment>%1 the phase&apos;s name, %2 the lit part in whole per cent.</extracomment>
        <translation>%1, 밝은 면 %2%</translation>
    </message>
    <message>
        <source>%1 %2（%3）</source>
        <extracomment>%1 the principal phase, %2 its local date and time, %3 how long until it.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>月、月齢 %1日、%2、輝面 %3%</source>
        <extracomment>What a screen reader says for the gadget: %1 the age in days, %2 the phase&apos;s name, %3 the lit part in whole per cent.</extracomment>
        <translation>달, 월령 %1일, %2, 밝은 면 %3 %</translation>
    </message>
    <message>
        <source>オプション(&amp;O)...</source>
        <translation>옵션(&amp;O)...</translation>
    </message>
    <message>
        <source>月の情報(&amp;I)...</source>
        <translation>달 정보(&amp;I)...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>도움말(&amp;H)...</translation>
    </message>
    <message>
        <source>スタートアップに登録(&amp;R)</source>
        <translation>로그인할 때 실행(&amp;R)</translation>
    </message>
    <message>
        <source>スタートアップの解除(&amp;D)</source>
        <translation>로그인할 때 실행 안 함(&amp;D)</translation>
    </message>
    <message>
        <source>Qorvaについて(&amp;A)...</source>
        <translation>Qorva 정보(&amp;A)...</translation>
    </message>
    <message>
        <source>南半球から見る(&amp;S)</source>
        <translation>남반구에서 보기(&amp;S)</translation>
    </message>
    <message>
        <source>見たままの向き(&amp;V)</source>
        <translation>여기서 보이는 방향(&amp;V)</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Qorva を終了します</source>
        <translation>Qorva를 끝냅니다.</translation>
    </message>
    <message>
        <source>Qorva のデータファイルではありません</source>
        <translation>Qorva 데이터 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation>도움말 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>ヘルプファイルを開けませんでした。</source>
        <translation>도움말 파일을 열지 못했습니다.</translation>
    </message>
    <message>
        <source>コンピュータ起動時にQorvaを自動起動するようにしますか？</source>
        <translation>로그인할 때 Qorva를 자동으로 실행할까요?</translation>
    </message>
    <message>
        <source>スタートアップに登録できませんでした。</source>
        <translation>로그인할 때 Qorva가 실행되도록 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>コンピュータ起動時のQorvaの自動起動を削除しますか？</source>
        <translation>로그인할 때 Qorva를 자동으로 실행하지 않을까요?</translation>
    </message>
    <message>
        <source>Qorva Version %1</source>
        <extracomment>%1 the version number.</extracomment>
        <translation>Qorva 버전 %1</translation>
    </message>
    <message>
        <source>場所(&amp;P)...</source>
        <translation>위치(&amp;P)...</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>満月(&amp;F)</source>
        <translation>보름달(&amp;F)</translation>
    </message>
    <message>
        <source>新月(&amp;N)</source>
        <translation>삭(&amp;N)</translation>
    </message>
    <message>
        <source>上弦と下弦(&amp;Q)</source>
        <translation>상현과 하현(&amp;Q)</translation>
    </message>
    <message>
        <source>スーパームーン(&amp;S)</source>
        <translation>슈퍼문(&amp;S)</translation>
    </message>
    <message>
        <source>この場所から見える月食(&amp;E)</source>
        <translation>이곳에서 보이는 월식(&amp;E)</translation>
    </message>
    <message>
        <source>月の出(&amp;R)</source>
        <translation>월출(&amp;R)</translation>
    </message>
    <message>
        <source>1時間後に%1が始まります</source>
        <translation>한 시간 후에 %1이(가) 시작됩니다</translation>
    </message>
    <message>
        <source>月の出</source>
        <translation>월출</translation>
    </message>
    <message>
        <source>%1から昇ります</source>
        <translation>%1쪽에서 뜹니다</translation>
    </message>
    <message>
        <source>お知らせ(&amp;N)</source>
        <translation>알림(&amp;N)</translation>
    </message>
    <message>
        <source>カレンダーに書き出す(&amp;C)...</source>
        <translation>달력으로 내보내기(&amp;C)...</translation>
    </message>
    <message>
        <source>カレンダーに書き出す</source>
        <translation>달력으로 내보내기</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>iCalendar 파일 (*.ics)</translation>
    </message>
    <message>
        <source>カレンダーを書き出せませんでした。</source>
        <translation>달력을 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>この場所から見える日食(&amp;O)</source>
        <translation>이곳에서 보이는 일식(&amp;O)</translation>
    </message>
    <message>
        <source>1時間後にこの場所で日食が始まります</source>
        <translation>한 시간 후 이곳에서 일식이 시작됩니다</translation>
    </message>
    <message>
        <source>この場所で日食が始まります</source>
        <translation>이곳에서 지금 일식이 시작됩니다</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 the version number</extracomment>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>フォント名:</source>
        <translation>글꼴:</translation>
    </message>
    <message>
        <source>色</source>
        <translation>색</translation>
    </message>
    <message>
        <source>月齢を表示する(&amp;A)</source>
        <translation>월령 표시(&amp;A)</translation>
    </message>
    <message>
        <source>高さ(&amp;H):</source>
        <translation>높이(&amp;H):</translation>
    </message>
    <message>
        <source>最前面表示を行う(&amp;T)</source>
        <translation>항상 위에 표시(&amp;T)</translation>
    </message>
    <message>
        <source>背景(&amp;W)</source>
        <translation>배경(&amp;W)</translation>
    </message>
    <message>
        <source>文字(&amp;X)</source>
        <translation>글자(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>PlaceDialog</name>
    <message>
        <source>場所</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>絞り込み(&amp;F):</source>
        <translation>필터(&amp;F):</translation>
    </message>
    <message>
        <source>場所の一覧(&amp;L):</source>
        <translation>위치 목록(&amp;L):</translation>
    </message>
    <message>
        <source>タイムゾーンの表 %1 を読めないため、一覧は空です。</source>
        <translation>시간대 표 %1을(를) 읽을 수 없어 목록이 비어 있습니다.</translation>
    </message>
    <message>
        <source>緯度(&amp;A):</source>
        <translation>위도(&amp;A):</translation>
    </message>
    <message>
        <source>経度(&amp;G):</source>
        <translation>경도(&amp;G):</translation>
    </message>
    <message>
        <source>度で、北緯と東経は正、南緯と西経は負の数。両方空ならタイムゾーンの場所。</source>
        <translation>도 단위이며 북위와 동경은 양수, 남위와 서경은 음수입니다. 둘 다 비우면 시간대의 위치를 씁니다.</translation>
    </message>
    <message>
        <source>タイムゾーンの場所(&amp;T)</source>
        <translation>시간대에서(&amp;T)</translation>
    </message>
    <message>
        <source>システムのタイムゾーンが決まっていないため、その場所は分かりません。</source>
        <translation>시스템에 시간대가 정해져 있지 않아 위치를 알 수 없습니다.</translation>
    </message>
    <message>
        <source>タイムゾーン %1 には都市がないため、その場所は分かりません。</source>
        <translation>시간대 %1에는 도시가 없어 위치를 알 수 없습니다.</translation>
    </message>
    <message>
        <source>数として読めません（小数点は「%1」）</source>
        <translation>숫자가 아닙니다 (소수점은 “%1”)</translation>
    </message>
    <message>
        <source>緯度は %1〜%2 です</source>
        <translation>위도는 %1~%2 사이여야 합니다</translation>
    </message>
    <message>
        <source>経度は %1〜%2 です</source>
        <translation>경도는 %1~%2 사이여야 합니다</translation>
    </message>
    <message>
        <source>南緯 %1°</source>
        <translation>남위 %1°</translation>
    </message>
    <message>
        <source>北緯 %1°</source>
        <translation>북위 %1°</translation>
    </message>
    <message>
        <source>西経 %1°</source>
        <translation>서경 %1°</translation>
    </message>
    <message>
        <source>東経 %1°</source>
        <translation>동경 %1°</translation>
    </message>
    <message>
        <source>緯度も入れるか、両方を空にしてください</source>
        <translation>위도도 입력하거나 둘 다 비워 두십시오</translation>
    </message>
    <message>
        <source>経度も入れるか、両方を空にしてください</source>
        <translation>경도도 입력하거나 둘 다 비워 두십시오</translation>
    </message>
    <message>
        <source>%1（概略）、タイムゾーン %2 から</source>
        <extracomment>%1 the city as written (&quot;Tokyo&quot;), %2 the time zone&apos;s ID (&quot;Asia/Tokyo&quot;)</extracomment>
        <translation>%1 (대략), 시간대 %2 기준</translation>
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
        <translation>달의 위상과 월령을 보여 줍니다</translation>
    </message>
</context>
<context>
    <name>SkySection</name>
    <message>
        <source>北</source>
        <translation>북</translation>
    </message>
    <message>
        <source>北北東</source>
        <translation>북북동</translation>
    </message>
    <message>
        <source>北東</source>
        <translation>북동</translation>
    </message>
    <message>
        <source>東北東</source>
        <translation>동북동</translation>
    </message>
    <message>
        <source>東</source>
        <translation>동</translation>
    </message>
    <message>
        <source>東南東</source>
        <translation>동남동</translation>
    </message>
    <message>
        <source>南東</source>
        <translation>남동</translation>
    </message>
    <message>
        <source>南南東</source>
        <translation>남남동</translation>
    </message>
    <message>
        <source>南</source>
        <translation>남</translation>
    </message>
    <message>
        <source>南南西</source>
        <translation>남남서</translation>
    </message>
    <message>
        <source>南西</source>
        <translation>남서</translation>
    </message>
    <message>
        <source>西南西</source>
        <translation>서남서</translation>
    </message>
    <message>
        <source>西</source>
        <translation>서</translation>
    </message>
    <message>
        <source>西北西</source>
        <translation>서북서</translation>
    </message>
    <message>
        <source>北西</source>
        <translation>북서</translation>
    </message>
    <message>
        <source>北北西</source>
        <translation>북북서</translation>
    </message>
    <message>
        <source>北緯%1° 東経%2°</source>
        <translation>북위 %1° 동경 %2°</translation>
    </message>
    <message>
        <source>北緯%1° 西経%2°</source>
        <translation>북위 %1° 서경 %2°</translation>
    </message>
    <message>
        <source>南緯%1° 東経%2°</source>
        <translation>남위 %1° 동경 %2°</translation>
    </message>
    <message>
        <source>南緯%1° 西経%2°</source>
        <translation>남위 %1° 서경 %2°</translation>
    </message>
    <message>
        <source>出ている、高度%1° %2</source>
        <translation>지평선 위, 고도 %1° %2</translation>
    </message>
    <message>
        <source>地平線の下</source>
        <translation>지평선 아래</translation>
    </message>
    <message>
        <source>（タイムゾーンからの推定）</source>
        <translation> (시간대로 추정)</translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>월출 %1</translation>
    </message>
    <message>
        <source>南中 %1</source>
        <translation>남중 %1</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <translation>월몰 %1</translation>
    </message>
    <message>
        <source>一日中出ている</source>
        <translation>종일 지평선 위</translation>
    </message>
    <message>
        <source>一日中地平線の下</source>
        <translation>종일 지평선 아래</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>月の絵: %1、輝面比%2%</source>
        <translation>달 그림: %1, 밝은 면 %2%</translation>
    </message>
    <message>
        <source>、この場所から見た向き</source>
        <translation>, 이곳에서 보이는 방향</translation>
    </message>
    <message>
        <source>、南半球から見た向き</source>
        <translation>, 남반구에서 보는 방향</translation>
    </message>
    <message>
        <source>この場所から見た月</source>
        <translation>이곳에서 본 달</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>明日</source>
        <translation>내일</translation>
    </message>
    <message>
        <source>現在</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>月の出と月の入り、月の位置は、メニューの「場所...」で場所を決めると出ます。</source>
        <translation>메뉴의 “위치...”에서 위치를 정하면 여기에 월출, 월몰과 달의 위치가 나타납니다.</translation>
    </message>
</context>
<context>
    <name>SolarEclipse</name>
    <message>
        <source>皆既日食</source>
        <translation>개기일식</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>금환일식</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>부분일식</translation>
    </message>
    <message>
        <source>%1、太陽の%2%が隠れる</source>
        <extracomment>%1 the kind of eclipse seen, %2 the part of the Sun&apos;s disc covered at most, in per cent</extracomment>
        <translation>%1, 태양의 %2% 가려짐</translation>
    </message>
    <message>
        <source>始め %1（太陽の高度 %2°）</source>
        <extracomment>%1 the first contact&apos;s time, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>시작 %1 (태양 고도 %2°)</translation>
    </message>
    <message>
        <source>皆既 %1〜%2</source>
        <extracomment>%1 and %2 the times the Moon covers the whole Sun from and to</extracomment>
        <translation>개기식 %1–%2</translation>
    </message>
    <message>
        <source>金環 %1〜%2</source>
        <translation>금환식 %1–%2</translation>
    </message>
    <message>
        <source>最大 %1（%2°）</source>
        <extracomment>%1 the time of the greatest eclipse seen, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>최대 %1 (%2°)</translation>
    </message>
    <message>
        <source>終わり %1（%2°）</source>
        <extracomment>%1 the last contact&apos;s time, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>끝 %1 (%2°)</translation>
    </message>
    <message>
        <source>日出帯食</source>
        <translation>해 뜰 때 진행 중</translation>
    </message>
    <message>
        <source>日没帯食</source>
        <translation>해 질 때 진행 중</translation>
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
        <translation>태양을 직접 보지 마십시오. 반드시 일식 안경 등 전용 필터를 쓰십시오.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 で既に動いています</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>이미 %1(으)로 실행 중입니다</translation>
    </message>
    <message>
        <source>%1 で既に動いています。前面に出しました</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>이미 %1(으)로 실행 중입니다. 앞으로 가져왔습니다</translation>
    </message>
    <message>
        <source>%1 で既に動いていますが、どこで動いているかは %2 にもシステムのロックの表にも書かれていません</source>
        <extracomment>%1 the settings file, %2 the lock file.</extracomment>
        <translation>이미 %1(으)로 실행 중이지만 %2에도 시스템의 잠금 표에도 실행 위치가 나와 있지 않습니다</translation>
    </message>
    <message>
        <source>%1 で既に動いています（ディスプレイ %2）</source>
        <extracomment>%1 the settings file, %2 the display the running gadget is on.</extracomment>
        <translation>이미 디스플레이 %2에서 %1(으)로 실행 중입니다</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; を無視します: 倍率は0より大きく%3以下の数でなければなりません</source>
        <extracomment>%1 the variable&apos;s name, %2 its value, %3 the largest factor (8).</extracomment>
        <translation>%1=&quot;%2&quot;을(를) 무시합니다. 배율은 0보다 크고 %3 이하인 수여야 합니다</translation>
    </message>
    <message>
        <source>このガジェットが動いている場所を書き留められません（%1）。2回目の起動ではシステムのロックの表から探します</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>이 가젯이 실행되는 위치를 기록할 수 없습니다(%1). 두 번째로 시작하면 시스템의 잠금 표에서 찾습니다</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（&quot;%1&quot; を開けません）。DISPLAY と X サーバーが動いているかを確かめてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY).</extracomment>
        <translation>가젯을 표시할 X 디스플레이가 없습니다(&quot;%1&quot;을(를) 열 수 없음). DISPLAY와 X 서버가 실행 중인지 확인하십시오</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（DISPLAY が設定されていません）。デスクトップのセッションから起動してください</source>
        <translation>가젯을 표시할 X 디스플레이가 없습니다(DISPLAY가 설정되지 않음). 데스크톱 세션에서 시작하십시오</translation>
    </message>
    <message>
        <source>ディスプレイ &quot;%1&quot; は1ピクセルあたり%2ビットです。ウィンドウは15ビット以上でしか描けないため、ガジェットは空白のままになります。X サーバーを1ピクセルあたり16ビットか24ビットで動かしてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY), %2 its bits per pixel.</extracomment>
        <translation>디스플레이 &quot;%1&quot;은(는) 픽셀당 %2비트입니다. 창은 15비트 이상에서만 그릴 수 있으므로 가젯이 빈 채로 남습니다. X 서버를 픽셀당 16비트 또는 24비트로 실행하십시오</translation>
    </message>
    <message>
        <source>他のガジェットが %1 を使っていないことを確かめられません（ロックなし: %2）。このまま起動します</source>
        <extracomment>%1 the settings file, %2 why it could not be locked.</extracomment>
        <translation>다른 가젯이 %1을(를) 사용하지 않는지 확인할 수 없습니다(잠금 없음: %2). 그래도 시작합니다</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>翻訳ファイル %1 を読めません。正しい .qm ファイルではありません</source>
        <extracomment>%1 the file&apos;s path.</extracomment>
        <translation>번역 %1을(를) 읽을 수 없습니다. 올바른 .qm 파일이 아닙니다</translation>
    </message>
</context>
</TS>
