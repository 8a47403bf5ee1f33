<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MoonWindow</name>
    <message>
        <source>月の情報(&amp;I)...</source>
        <translation>Moon deta&amp;ils...</translation>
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
        <source>場所(&amp;P)...</source>
        <translation>&amp;Place...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>&amp;Help...</translation>
    </message>
    <message>
        <source>スタートアップに登録(&amp;R)</source>
        <translation>&amp;Run at log-in</translation>
    </message>
    <message>
        <source>スタートアップの解除(&amp;D)</source>
        <translation>&amp;Don&apos;t run at log-in</translation>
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
        <translation>Start Qorva automatically at log-in?</translation>
    </message>
    <message>
        <source>スタートアップに登録できませんでした。</source>
        <translation>Could not set Qorva to start at log-in.</translation>
    </message>
    <message>
        <source>コンピュータ起動時のQorvaの自動起動を削除しますか？</source>
        <translation>Stop starting Qorva automatically at log-in?</translation>
    </message>
    <message>
        <source>見たままの向き(&amp;V)</source>
        <translation>As s&amp;een from here</translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <translation>%1, %2% lit</translation>
    </message>
    <message>
        <source>%1 %2（%3）</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>月、月齢 %1日、%2、輝面 %3%</source>
        <translation>Moon, age %1 days, %2, %3 % lit</translation>
    </message>
    <message>
        <source>Qorva Version %1</source>
        <translation>Qorva version %1</translation>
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
        <translation>Settings</translation>
    </message>
    <message>
        <source>月齢を表示する(&amp;A)</source>
        <translation>Show the moon &amp;age</translation>
    </message>
    <message>
        <source>フォント名:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>高さ(&amp;H):</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>最前面表示を行う(&amp;T)</source>
        <translation>Always on &amp;top</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>背景(&amp;W)</source>
        <translation>&amp;Window:</translation>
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
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>PlaceDialog</name>
    <message>
        <source>場所</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>絞り込み(&amp;F):</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>場所の一覧(&amp;L):</source>
        <translation>&amp;Places:</translation>
    </message>
    <message>
        <source>タイムゾーンの表 %1 を読めないため、一覧は空です。</source>
        <translation>The list is empty: the time-zone table %1 cannot be read.</translation>
    </message>
    <message>
        <source>緯度(&amp;A):</source>
        <translation>L&amp;atitude:</translation>
    </message>
    <message>
        <source>経度(&amp;G):</source>
        <translation>Lon&amp;gitude:</translation>
    </message>
    <message>
        <source>度で、北緯と東経は正、南緯と西経は負の数。両方空ならタイムゾーンの場所。</source>
        <translation>Degrees: north and east positive, south and west negative. Both empty: the time zone&apos;s place.</translation>
    </message>
    <message>
        <source>タイムゾーンの場所(&amp;T)</source>
        <translation>From the &amp;time zone</translation>
    </message>
    <message>
        <source>システムのタイムゾーンが決まっていないため、その場所は分かりません。</source>
        <translation>The system names no time zone, so there is no place to take from it.</translation>
    </message>
    <message>
        <source>タイムゾーン %1 には都市がないため、その場所は分かりません。</source>
        <translation>The time zone %1 has no city, so there is no place to take from it.</translation>
    </message>
    <message>
        <source>数として読めません（小数点は「%1」）</source>
        <translation>Not a number (the decimal sign is “%1”)</translation>
    </message>
    <message>
        <source>緯度は %1〜%2 です</source>
        <translation>Latitude must be from %1 to %2</translation>
    </message>
    <message>
        <source>経度は %1〜%2 です</source>
        <translation>Longitude must be from %1 to %2</translation>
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
        <translation>%1° E</translation>
    </message>
    <message>
        <source>緯度も入れるか、両方を空にしてください</source>
        <translation>Enter the latitude too, or leave both empty</translation>
    </message>
    <message>
        <source>経度も入れるか、両方を空にしてください</source>
        <translation>Enter the longitude too, or leave both empty</translation>
    </message>
    <message>
        <source>%1（概略）、タイムゾーン %2 から</source>
        <extracomment>%1 the city as written (&quot;Tokyo&quot;), %2 the time zone&apos;s ID (&quot;Asia/Tokyo&quot;)</extracomment>
        <translation>%1 (approximately), from the time zone %2</translation>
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
        <translation>Shows the Moon&apos;s phase and age</translation>
    </message>
</context>
<context>
    <name>MoonCalendar</name>
    <message>
        <source>月</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>火</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>木</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>土</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>1月</source>
        <translation>January</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>February</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>March</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>April</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>May</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>June</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>July</translation>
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
        <translation>October</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>November</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>December</translation>
    </message>
    <message>
        <source>%1年%2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1 月齢 %2</source>
        <translation>%1 age %2</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%2%3日 %1</source>
        <translation>%1 %3 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>前の月</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>次の月</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>選んだ日</source>
        <translation>Selected day</translation>
    </message>
    <message>
        <source>★ スーパームーン　◐ 月食　☀ 日食　各日%1の月：白は主な月相の近く、灰色の影は新月の近く</source>
        <translation>★ supermoon  ◐ lunar eclipse  ☀ solar eclipse  Moons at %1: white near a principal phase, grey near new moon</translation>
    </message>
    <message>
        <source>　</source>
        <translation>  </translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>Moonrise %1</translation>
    </message>
    <message>
        <source>月の出なし</source>
        <translation>No moonrise</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <comment>after the moonrise and a comma</comment>
        <translation>moonset %1</translation>
    </message>
    <message>
        <source>月の入りなし</source>
        <comment>after the moonrise and a comma</comment>
        <translation>no moonset</translation>
    </message>
    <message>
        <source>近地点</source>
        <translation>Perigee</translation>
    </message>
    <message>
        <source>遠地点</source>
        <translation>Apogee</translation>
    </message>
    <message>
        <source>半影月食</source>
        <translation>Penumbral lunar eclipse</translation>
    </message>
    <message>
        <source>部分月食</source>
        <translation>Partial lunar eclipse</translation>
    </message>
    <message>
        <source>皆既月食</source>
        <translation>Total lunar eclipse</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>Partial solar eclipse</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>Annular solar eclipse</translation>
    </message>
    <message>
        <source>皆既日食</source>
        <translation>Total solar eclipse</translation>
    </message>
    <message>
        <source>金環皆既日食</source>
        <translation>Hybrid solar eclipse</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>Supermoon</translation>
    </message>
    <message>
        <source>見える</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>見えない</source>
        <translation>not visible</translation>
    </message>
    <message numerus="yes">
        <source>%n日後</source>
        <translation>
            <numerusform>in %n day</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n時間後</source>
        <translation>
            <numerusform>in %n hour</numerusform>
            <numerusform>in %n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n分後</source>
        <translation>
            <numerusform>in %n minute</numerusform>
            <numerusform>in %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>前の月 (Page Up)</source>
        <translation>Previous month (Page Up)</translation>
    </message>
    <message>
        <source>次の月 (Page Down)</source>
        <translation>Next month (Page Down)</translation>
    </message>
    <message>
        <source>これからの出来事</source>
        <translation>Coming events</translation>
    </message>
    <message>
        <source>ここからは見えない</source>
        <translation>Not seen from here</translation>
    </message>
    <message>
        <source>皆既食</source>
        <translation>total</translation>
    </message>
    <message>
        <source>金環食</source>
        <translation>annular</translation>
    </message>
    <message>
        <source>部分食</source>
        <translation>partial</translation>
    </message>
    <message>
        <source>ここから：%1 %2%、%3〜%4</source>
        <extracomment>%1 the kind of solar eclipse seen from the place, %2 the part of the Sun&apos;s disc covered at most in per cent, %3 and %4 the local times of first and last contact</extracomment>
        <translation>From here: %1, %2%, %3–%4</translation>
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
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>MoonPhase</name>
    <message>
        <source>新月</source>
        <translation>New moon</translation>
    </message>
    <message>
        <source>上弦前の月</source>
        <translation>Waxing crescent</translation>
    </message>
    <message>
        <source>上弦の月</source>
        <translation>First quarter</translation>
    </message>
    <message>
        <source>満月前の月</source>
        <translation>Waxing gibbous</translation>
    </message>
    <message>
        <source>満月</source>
        <translation>Full moon</translation>
    </message>
    <message>
        <source>満月後の月</source>
        <translation>Waning gibbous</translation>
    </message>
    <message>
        <source>下弦の月</source>
        <translation>Last quarter</translation>
    </message>
    <message>
        <source>下弦後の月</source>
        <translation>Waning crescent</translation>
    </message>
</context>
<context>
    <name>SkySection</name>
    <message>
        <source>この場所から見た月</source>
        <translation>The Moon from your place</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>明日</source>
        <translation>Tomorrow</translation>
    </message>
    <message>
        <source>現在</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>北緯%1° 東経%2°</source>
        <translation>%1° N, %2° E</translation>
    </message>
    <message>
        <source>北緯%1° 西経%2°</source>
        <translation>%1° N, %2° W</translation>
    </message>
    <message>
        <source>南緯%1° 東経%2°</source>
        <translation>%1° S, %2° E</translation>
    </message>
    <message>
        <source>南緯%1° 西経%2°</source>
        <translation>%1° S, %2° W</translation>
    </message>
    <message>
        <source>（タイムゾーンからの推定）</source>
        <translation> (estimated from the time zone)</translation>
    </message>
    <message>
        <source>月の出と月の入り、月の位置は、メニューの「場所...」で場所を決めると出ます。</source>
        <translation>Moonrise, moonset and where the Moon stands show here once you set your place with “Place...” in the menu.</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>月の絵: %1、輝面比%2%</source>
        <translation>Picture of the Moon: %1, %2% lit</translation>
    </message>
    <message>
        <source>、この場所から見た向き</source>
        <translation>, turned as seen from here</translation>
    </message>
    <message>
        <source>、南半球から見た向き</source>
        <translation>, as seen from the southern hemisphere</translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>Rise %1</translation>
    </message>
    <message>
        <source>南中 %1</source>
        <translation>Transit %1</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>一日中出ている</source>
        <translation>Up all day</translation>
    </message>
    <message>
        <source>一日中地平線の下</source>
        <translation>Below the horizon all day</translation>
    </message>
    <message>
        <source>出ている、高度%1° %2</source>
        <translation>up, %1° %2</translation>
    </message>
    <message>
        <source>地平線の下</source>
        <translation>below the horizon</translation>
    </message>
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
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source> (タイムゾーンからの推定)</source>
        <translation> (from the time zone, approximate)</translation>
    </message>
    <message>
        <source> (設定)</source>
        <translation> (settings)</translation>
    </message>
    <message>
        <source>%1 %2%
%3 %4（%5）</source>
        <translation>%1 %2%
%3 %4 (%5)</translation>
    </message>
    <message>
        <source>
月の出 %1　月の入り %2</source>
        <translation>
Moonrise %1, moonset %2</translation>
    </message>
    <message>
        <source>場所が分からないため、月の出・月の入りと方角は出せません。
--place 緯度,経度 で指定するか、オプションの「場所」で設定してください。
</source>
        <translation>No place is known, so there is no moonrise, moonset or direction.
Give one with --place LAT,LON, or set it under Place in the options.
</translation>
    </message>
    <message>
        <source>35日以内になし</source>
        <translation>none within 35 days</translation>
    </message>
    <message>
        <source>場所: %1</source>
        <translation>Place: %1</translation>
    </message>
    <message>
        <source>月の出: %1</source>
        <translation>Moonrise: %1</translation>
    </message>
    <message>
        <source>南中: %1</source>
        <translation>Transit: %1</translation>
    </message>
    <message>
        <source>月の入り: %1</source>
        <translation>Moonset: %1</translation>
    </message>
    <message>
        <source>現在: %1</source>
        <translation>Now: %1</translation>
    </message>
    <message>
        <source>地球からの距離: %1 km</source>
        <translation>Distance: %1 km</translation>
    </message>
    <message numerus="yes">
        <source>1600年より前と2500年より後の時刻は、地球の自転の遅れ（ΔT）が確かでないため、少なくとも%n分ずれることがあります</source>
        <extracomment>%n the minutes deltaT may move the times by (a lower bound after 2500).</extracomment>
        <translation>
            <numerusform>times before 1600 and after 2500 are uncertain by at least %n minute: the slowing of the Earth&apos;s turn (ΔT) is not known better</numerusform>
            <numerusform>times before 1600 and after 2500 are uncertain by at least %n minutes: the slowing of the Earth&apos;s turn (ΔT) is not known better</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 の値がありません（ツールキットのオプションで、ガジェットの起動用です）</source>
        <extracomment>%1 the option as given (&quot;-session&quot;).</extracomment>
        <translation>%1 is missing its value (an option of the toolkit, for starting the gadget)</translation>
    </message>
    <message>
        <source>%1 はツールキットのオプションで、ガジェットの起動用です。単独か、ほかのツールキットのオプションと共に使い、--age、--phases などとは使えません</source>
        <extracomment>%1 the option as given (&quot;-display&quot;).</extracomment>
        <translation>%1 is an option of the toolkit, for starting the gadget: give it alone or with other toolkit options, not with --age, --phases or the others</translation>
    </message>
    <message>
        <source>現在</source>
        <comment>after now</comment>
        <extracomment>What follows &quot;after&quot; in &quot;the phases after now&quot;: the present instant.</extracomment>
        <translation>now</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は0000年より前になります</source>
        <extracomment>%1 the option, %2 the instant: &quot;2026-01-01&quot; quoted, or &quot;now&quot;.</extracomment>
        <translation>%1: the phases after %2 fall before the year 0000</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は9999年より後になります</source>
        <translation>%1: the phases after %2 fall after the year 9999</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは0000年より前になります</source>
        <translation>%1: the events after %2 fall before the year 0000</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは9999年より後になります</source>
        <translation>%1: the events after %2 fall after the year 9999</translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件のイベントは9999年を越えます</source>
        <extracomment>%n how many were asked for, %1 the instant they follow (&quot;2026-01-01&quot; quoted, or now).</extracomment>
        <translation>
            <numerusform>--count: %n event after %1 runs past the year 9999</numerusform>
            <numerusform>--count: %n events after %1 run past the year 9999</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件の月相は9999年を越えます</source>
        <translation>
            <numerusform>--count: %n phase after %1 runs past the year 9999</numerusform>
            <numerusform>--count: %n phases after %1 run past the year 9999</numerusform>
        </translation>
    </message>
    <message>
        <source>詳しくは &apos;qorva --help&apos; を見てください。</source>
        <translation>Try &apos;qorva --help&apos;.</translation>
    </message>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <extracomment>%1 the option&apos;s name without its dashes.</extracomment>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; の後に値がありません</source>
        <extracomment>%1 the option as given (&quot;--at&quot;).</extracomment>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; に値は付けられません</source>
        <extracomment>%1 the option as given (&quot;--age&quot;), which takes no value.</extracomment>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>年が0000から9999の外です</source>
        <translation>the year is outside 0000 to 9999</translation>
    </message>
    <message>
        <source>%1月はありません</source>
        <extracomment>%1 the month as given, two digits.</extracomment>
        <translation>month %1 does not exist</translation>
    </message>
    <message>
        <source>%1日はありません: %2は%3日までです</source>
        <extracomment>%1 the day as given, two digits; %2 the year and month (&quot;2026-02&quot;); %3 its days.</extracomment>
        <translation>day %1 does not exist: %2 has %3 days</translation>
    </message>
    <message>
        <source>%1時は範囲外です（00-23）</source>
        <extracomment>%1 the hour as given, two digits.</extracomment>
        <translation>hour %1 is out of range (00-23)</translation>
    </message>
    <message>
        <source>%1分は範囲外です（00-59）</source>
        <extracomment>%1 the minute as given, two digits.</extracomment>
        <translation>minute %1 is out of range (00-59)</translation>
    </message>
    <message>
        <source>%1秒は範囲外です（00-59）</source>
        <extracomment>%1 the second as given, two digits.</extracomment>
        <translation>second %1 is out of range (00-59)</translation>
    </message>
    <message>
        <source>UTC からの時差が範囲外です（-23:59 から +23:59）</source>
        <translation>UTC offset out of range (-23:59 to +23:59)</translation>
    </message>
    <message>
        <source>末尾に余分な %1 があります</source>
        <extracomment>%1 what is left over after the time, quoted.</extracomment>
        <translation>unexpected %1 at the end</translation>
    </message>
    <message>
        <source>UTC からの時差がなく、現地の時差も分かりません</source>
        <translation>no UTC offset given, and the local one is not known</translation>
    </message>
    <message>
        <source>その現地時刻はありません（時計がそこを飛ばします）</source>
        <translation>that local time does not exist (the clock skips it)</translation>
    </message>
    <message>
        <source>2026-12-24 のような日付か、2026-12-24T14:28:07 のような日付と時刻の後に Z、+09:00 または何も付けない形（現地時刻）が必要です</source>
        <translation>expected a date such as 2026-12-24, or a date and time such as 2026-12-24T14:28:07 followed by Z, +09:00 or nothing for local time</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option, %2 its value.</extracomment>
        <translation>%1: &quot;%2&quot; falls outside the years 0000 to 9999 in the local time zone</translation>
    </message>
    <message>
        <source>%1: 現在は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option (--age or --sky), when the clock&apos;s now is outside the years.</extracomment>
        <translation>%1: now falls outside the years 0000 to 9999 in the local time zone</translation>
    </message>
    <message>
        <source>%1 が2回以上指定されています</source>
        <extracomment>%1 the option (&quot;--at&quot;).</extracomment>
        <translation>%1 is given more than once</translation>
    </message>
    <message>
        <source>--place: &quot;%1&quot; は LAT,LON の形ではありません: 小数点にピリオドを使う2つの数で、緯度は -90 から 90、経度は -180 から 180（北と東が正）</source>
        <extracomment>%1 the value given. LAT,LON is the form of the value, as --help names it.</extracomment>
        <translation>--place: &quot;%1&quot; is not LAT,LON: two numbers with a full stop, latitude -90 to 90 and longitude -180 to 180 (north and east positive)</translation>
    </message>
    <message>
        <source>--at: 次の月の出、南中または月の入りは9999年より後です</source>
        <translation>--at: the Moon&apos;s next rise, transit or set falls after the year 9999</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は %2 から %3 までの整数ではありません</source>
        <extracomment>%1 the value given, %2 and %3 the smallest and largest count.</extracomment>
        <translation>&quot;%1&quot; is not a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>余分な引数 &quot;%1&quot;</source>
        <extracomment>%1 the argument, which is not an option.</extracomment>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--age、--phases、--events、--sky は同時に使えません</source>
        <translation>--age, --phases, --events and --sky cannot be used together</translation>
    </message>
    <message>
        <source>--json、--at、--from、--count、--place と --format は --age、--phases、--events または --sky と共に使います</source>
        <translation>--json, --at, --from, --count, --place and --format go with --age, --phases, --events or --sky</translation>
    </message>
    <message>
        <source>--from と --count は --phases と --events に使います（--age と --sky には --at）</source>
        <translation>--from and --count go with --phases and --events (for --age and --sky use --at)</translation>
    </message>
    <message>
        <source>--at は --age と --sky に使います（--phases と --events には --from）</source>
        <translation>--at goes with --age and --sky (for --phases and --events use --from)</translation>
    </message>
    <message>
        <source>--place は --sky、--events と --age --format waybar に使います</source>
        <translation>--place goes with --sky, --events and --age --format waybar</translation>
    </message>
    <message>
        <source>--format は --age（waybar）と --events（ics）に使います</source>
        <translation>--format goes with --age (waybar) and --events (ics)</translation>
    </message>
    <message>
        <source>--format と --json は同時に使えません</source>
        <translation>--format and --json cannot be used together</translation>
    </message>
    <message>
        <source>--format: &quot;%1&quot; は使える形式ではありません（%2）</source>
        <extracomment>%1 the value given, %2 the one format that goes there.</extracomment>
        <translation>--format: &quot;%1&quot; is not a known format (%2)</translation>
    </message>
    <message>
        <source>--format: %1 より後の次の主な月相、月の出または月の入りは9999年より後です</source>
        <extracomment>%1 the instant: &quot;2026-01-01&quot; quoted, or now.</extracomment>
        <translation>--format: the next phase, moonrise or moonset after %1 falls after the year 9999</translation>
    </message>
    <message>
        <source>出力を書き込めません: %1</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>cannot write the output: %1</translation>
    </message>
    <message>
        <source>書き込みエラー</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>現在の月齢を1行で出力します。ガジェットと同じ小数2桁の月齢（日）、月相の名前、月面の輝いている部分の割合（%）。例:</source>
        <translation>The Moon&apos;s age now, on one line: the age in days with two decimals (as the gadget shows it), the phase&apos;s name and the lit part of the disc in per cent, e.g.</translation>
    </message>
    <message>
        <source>現在ではなく TIME の時点の月齢（または空）を出力します。</source>
        <translation>The age (or the sky) at TIME instead of now.</translation>
    </message>
    <message>
        <source>--age と共に: waybar のカスタムモジュール用の JSON を1行出力します。&quot;text&quot;（月齢）、&quot;alt&quot; と &quot;class&quot;（月相のキー）、&quot;percentage&quot;（輝いている割合 %）、&quot;tooltip&quot;（名前、次の主な月相とそれまでの時間、場所が分かれば月の出と月の入り）。</source>
        <translation>With --age: one JSON line for a waybar custom module: &quot;text&quot; (the age), &quot;alt&quot; and &quot;class&quot; (the phase key), &quot;percentage&quot; (lit per cent) and &quot;tooltip&quot; (the name, the next principal phase and how long until it, and moonrise and moonset when the place is known).</translation>
    </message>
    <message>
        <source>次の主な月相を1行に1つずつ出力します。ロケールの短い形式による現地の日付と時刻、固定のキー（new-moon, first-quarter, full-moon, last-quarter）、名前。例:</source>
        <translation>The next principal phases, one a line: the local date and time in the locale&apos;s short format, a fixed key (new-moon, first-quarter, full-moon, last-quarter) and the name, e.g.</translation>
    </message>
    <message>
        <source>次の月相、近地点、遠地点、月食と日食を時刻の順に1行に1つずつ出力します。時刻（食は食の最大）、固定のキー（月相のキー、perigee, apogee, lunar-eclipse, solar-eclipse）、名前と詳細: distance=KM（地球の中心から月の中心まで。満月、近地点、遠地点）、supermoon=true|false（360000 km 未満の満月）、月食では kind=penumbral|partial|total、各段階の分数（penumbral=, partial=, total=）と visible=true|false（場所が分かるとき、食の最大にその場所で月が地平線の上にあるか）、日食では kind と、場所が分かるときそこから見える様子。</source>
        <translation>The next phases, perigees, apogees, lunar and solar eclipses in time order, one a line: the time (for an eclipse its greatest eclipse), a fixed key (the phases&apos; keys, perigee, apogee, lunar-eclipse, solar-eclipse), the name and details: distance=KM (Earth&apos;s centre to the Moon&apos;s, on full moons, perigees and apogees), supermoon=true|false (a full moon under 360000 km), on lunar eclipses kind=penumbral|partial|total, the minutes of each of its phases (penumbral=, partial=, total=) and visible=true|false (the Moon above the horizon at the place at greatest eclipse, when the place is known), on solar eclipses kind and, when the place is known, what is seen from there.</translation>
    </message>
    <message>
        <source>--events と共に: カレンダープログラム用の iCalendar ファイル（RFC 5545）を出力します。イベントごとに UTC の時刻、名前と詳細。次のように作り、moon.ics をカレンダープログラムに読み込みます:</source>
        <translation>With --events: an iCalendar file (RFC 5545) for calendar programs, one event each with its time in UTC, its name and its details. Make one as below, then import moon.ics in the calendar program:</translation>
    </message>
    <message>
        <source>現在より後ではなく TIME より後の月相またはイベントを出力します。</source>
        <translation>The phases or events after TIME instead of after now.</translation>
    </message>
    <message>
        <source>出力する数。1から10000まで（既定は月相4、イベント8）。</source>
        <translation>How many, 1 to 10000 (default 4 phases, 8 events).</translation>
    </message>
    <message>
        <source>同じ内容を JSON で出力します。--age では1つのオブジェクト、--phases と --events ではオブジェクトのリスト。フィールド: &quot;time&quot;（UTC からの時差付きの ISO 8601）、&quot;age&quot;（表示どおり）、&quot;phase&quot;（new-moon, waxing-crescent, first-quarter, waxing-gibbous, full-moon, waning-gibbous, last-quarter, waning-crescent）、&quot;name&quot;、&quot;illumination&quot;（0から1）、&quot;principal&quot;（新月、上弦、満月、下弦の前後でガジェットの絵が白くなるとき true）。月相は &quot;time&quot;、&quot;phase&quot;、&quot;name&quot;、イベントは &quot;time&quot;、&quot;event&quot;、&quot;name&quot; と、上と同じく &quot;distance&quot;、&quot;supermoon&quot;、&quot;kind&quot;、&quot;duration&quot;（分単位の {&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;}）、&quot;visible&quot;。</source>
        <translation>The same as JSON: for --age one object, for --phases and --events a list of objects. Fields: &quot;time&quot; (ISO 8601 with the UTC offset), &quot;age&quot; (as shown), &quot;phase&quot; (new-moon, waxing-crescent, first-quarter, waxing-gibbous, full-moon, waning-gibbous, last-quarter, waning-crescent), &quot;name&quot;, &quot;illumination&quot; (0 to 1) and &quot;principal&quot; (true around new moon, the quarters and full moon, when the gadget&apos;s picture turns white); a phase has &quot;time&quot;, &quot;phase&quot; and &quot;name&quot;; an event has &quot;time&quot;, &quot;event&quot;, &quot;name&quot;, and as above &quot;distance&quot;, &quot;supermoon&quot;, &quot;kind&quot;, &quot;duration&quot; ({&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;} in minutes) and &quot;visible&quot;.</translation>
    </message>
    <message>
        <source>あなたの場所から見た月: 次の月の出、南中（最も高くなるとき。真南または真北）と月の入りの現地時刻、現在の位置（高度と方位）と距離。--json では1つのオブジェクト: &quot;time&quot;、&quot;place&quot;（{&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option、settings または time-zone}、または null）、&quot;altitude&quot; と &quot;azimuth&quot;（度。方位は北から東回り）、&quot;distance&quot;（km、中心から中心まで）、&quot;rise&quot;、&quot;transit&quot;、&quot;set&quot;（UTC からの時差付きの ISO 8601。35日以内にないときは null）。</source>
        <translation>The Moon from your place: the next moonrise, transit (when it stands highest, due south or north) and moonset in local time, where it is now (altitude and compass direction) and its distance. With --json one object: &quot;time&quot;, &quot;place&quot; ({&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option, settings or time-zone}, or null), &quot;altitude&quot; and &quot;azimuth&quot; (degrees, from north through east), &quot;distance&quot; (km, centre to centre), &quot;rise&quot;, &quot;transit&quot;, &quot;set&quot; (ISO 8601 with the UTC offset, null when there is none within 35 days).</translation>
    </message>
    <message>
        <source>--sky、--events と waybar の行に使う場所。10進の度で、北と東が正。例: 35.68,139.69 または -33.87,151.21。指定がなければオプションの場所（設定ファイルの Latitude と Longitude）、それもなければタイムゾーンの場所（おおよそ: その主な都市）。</source>
        <translation>The place for --sky, --events and the waybar line in decimal degrees, north and east positive, e.g. 35.68,139.69 or -33.87,151.21. Without it the place from the options (Latitude and Longitude in the settings file), else the time zone&apos;s (approximate: its main city).</translation>
    </message>
    <message>
        <source>専用の設定ファイル（NAME.ini）、自動起動の項目とロックを持つガジェットを起動します。NAME は1から64文字の英字、数字、- と _ で、- で始まらないもの。上のオプションと共に使うと、場所を読む設定ファイルを選びます。</source>
        <translation>Start a gadget with a settings file (NAME.ini), an autostart entry and a lock of its own; NAME is 1 to 64 letters, digits, - and _, not starting with -. With the options above it picks the settings file whose place they take.</translation>
    </message>
    <message>
        <source>このテキストを表示します。</source>
        <translation>Show this text.</translation>
    </message>
    <message>
        <source>バージョンを表示します。</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>使い方:</source>
        <extracomment>The word before the forms of the command, as manuals of the language write it.</extracomment>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>オプションなしで起動すると、月を表示する小さなウィンドウ（ガジェット）が開きます。次のオプションは答えを出力して終了し、ディスプレイを必要としません。</source>
        <translation>Without options Qorva starts the gadget, a small window showing the Moon. The options below print their answer and exit; they need no display.</translation>
    </message>
    <message>
        <source>TIME は0000年から9999年までの ISO 8601 の日付、または日付と時刻です。例:</source>
        <translation>TIME is an ISO 8601 date or date and time in the years 0000 to 9999:</translation>
    </message>
    <message>
        <source>Z や時差がなければ現地時刻です。日付だけなら、その日の最初の瞬間（午前0時。時計が午前0時を飛ばす日は時計が進む瞬間）です。JSON では各月相の時刻は秒単位で1つ: --from にその時刻を与えると次の月相から出力します。現地の時差が分単位でないか +-23:59 を超えるとき、JSON の時刻は Z 付きの UTC です。時刻は1600年から2500年まで約1分の精度です。その外では、ΔT によってどれだけずれうるかを標準エラーに出力します。</source>
        <translation>Without Z or an offset it is local time; a date alone is the first instant of that day (its midnight, or the moment the clock jumps where it skips midnight). In JSON each phase has one time to the second: --from that time lists the next one. Where the local offset is not whole minutes or lies beyond +-23:59, JSON times are in UTC with Z. Times hold to about a minute in the years 1600 to 2500; outside, a note on stderr says by how much deltaT may move them.</translation>
    </message>
    <message>
        <source>テキストはガジェットと同じ言語です: 日本語または C のロケールでは日本語、それ以外ではロケールの翻訳、翻訳がなければ英語（LC_ALL、LC_MESSAGES、LANG。ロケールが C でなければ LANGUAGE の一覧が先）。日付、時刻と数はロケールに従います。出力は UTF-8 です。</source>
        <translation>Texts are in the gadget&apos;s language: Japanese under a Japanese or the C locale, else the translation for the locale, English when there is none (LC_ALL, LC_MESSAGES, LANG; the list in LANGUAGE first unless the locale is C). Dates, times and numbers follow the locale. Output is UTF-8.</translation>
    </message>
    <message>
        <source>終了ステータス: 0 完了、1 出力を書き込めなかった、2 不正なオプションまたは値。</source>
        <translation>Exit status: 0 done, 1 the output could not be written, 2 a bad option or value.</translation>
    </message>
    <message>
        <source>--instance: &quot;%1&quot; は単純な名前ではありません: 英字、数字、- と _ の64文字までで、- で始まらないもの</source>
        <extracomment>%1 the name given.</extracomment>
        <translation>--instance: &quot;%1&quot; is not a plain name: letters, digits, - and _, not starting with -, at most 64</translation>
    </message>
    <message>
        <source>--instance: 名前が必要です（英字、数字、- と _）</source>
        <translation>--instance: a name is needed (letters, digits, - and _)</translation>
    </message>
</context>
<context>
    <name>EventCalendar</name>
    <message>
        <source>地球からの距離 %1 km</source>
        <translation>Distance from the Earth: %1 km</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>Supermoon</translation>
    </message>
    <message>
        <source>半影食の始まり %1</source>
        <translation>Penumbral phase begins %1</translation>
    </message>
    <message>
        <source>部分食の始まり %1</source>
        <translation>Partial phase begins %1</translation>
    </message>
    <message>
        <source>皆既食の始まり %1</source>
        <translation>Total phase begins %1</translation>
    </message>
    <message>
        <source>食の最大 %1</source>
        <translation>Greatest eclipse %1</translation>
    </message>
    <message>
        <source>皆既食の終わり %1</source>
        <translation>Total phase ends %1</translation>
    </message>
    <message>
        <source>部分食の終わり %1</source>
        <translation>Partial phase ends %1</translation>
    </message>
    <message>
        <source>半影食の終わり %1</source>
        <translation>Penumbral phase ends %1</translation>
    </message>
    <message>
        <source>この場所から見えます（食の最大に月が地平線の上）</source>
        <translation>Seen from your place (the Moon is up at greatest eclipse)</translation>
    </message>
    <message>
        <source>この場所からは見えません（食の最大に月が地平線の下）</source>
        <translation>Not seen from your place (the Moon is down at greatest eclipse)</translation>
    </message>
    <message>
        <source>%1（スーパームーン）</source>
        <translation>%1 (supermoon)</translation>
    </message>
    <message>
        <source>この場所からは見えません（月が太陽にかからないか、太陽が地平線の下）</source>
        <translation>Not seen from this place (the Moon misses the Sun there, or the Sun is below the horizon)</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>満月(&amp;F)</source>
        <translation>&amp;Full moon</translation>
    </message>
    <message>
        <source>新月(&amp;N)</source>
        <translation>&amp;New moon</translation>
    </message>
    <message>
        <source>上弦と下弦(&amp;Q)</source>
        <translation>First and last &amp;quarter</translation>
    </message>
    <message>
        <source>スーパームーン(&amp;S)</source>
        <translation>&amp;Supermoon</translation>
    </message>
    <message>
        <source>この場所から見える月食(&amp;E)</source>
        <translation>Lunar &amp;eclipse seen from here</translation>
    </message>
    <message>
        <source>月の出(&amp;R)</source>
        <translation>Moon&amp;rise</translation>
    </message>
    <message>
        <source>1時間後に%1が始まります</source>
        <translation>%1 begins in an hour</translation>
    </message>
    <message>
        <source>月の出</source>
        <translation>Moonrise</translation>
    </message>
    <message>
        <source>%1から昇ります</source>
        <translation>Rises in the %1</translation>
    </message>
    <message>
        <source>お知らせ(&amp;N)</source>
        <translation>&amp;Notify me</translation>
    </message>
    <message>
        <source>カレンダーに書き出す(&amp;C)...</source>
        <translation>Export to &amp;calendar...</translation>
    </message>
    <message>
        <source>カレンダーに書き出す</source>
        <translation>Export to calendar</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>iCalendar files (*.ics)</translation>
    </message>
    <message>
        <source>カレンダーを書き出せませんでした。</source>
        <translation>The calendar could not be written.</translation>
    </message>
    <message>
        <source>この場所から見える日食(&amp;O)</source>
        <translation>S&amp;olar eclipse seen from here</translation>
    </message>
    <message>
        <source>1時間後にこの場所で日食が始まります</source>
        <translation>A solar eclipse begins here in an hour</translation>
    </message>
    <message>
        <source>この場所で日食が始まります</source>
        <translation>A solar eclipse begins here now</translation>
    </message>
</context>
<context>
    <name>SolarEclipse</name>
    <message>
        <source>%1、太陽の%2%が隠れる</source>
        <extracomment>%1 the kind of eclipse seen, %2 the part of the Sun's disc covered at most, in per cent</extracomment>
        <translation>%1, %2% of the Sun covered</translation>
    </message>
    <message>
        <source>始め %1（太陽の高度 %2°）</source>
        <extracomment>%1 the first contact's time, %2 the Sun's altitude then in degrees</extracomment>
        <translation>begins %1 (Sun at %2°)</translation>
    </message>
    <message>
        <source>皆既 %1〜%2</source>
        <extracomment>%1 and %2 the times the Moon covers the whole Sun from and to</extracomment>
        <translation>totality %1–%2</translation>
    </message>
    <message>
        <source>金環 %1〜%2</source>
        <translation>annular phase %1–%2</translation>
    </message>
    <message>
        <source>最大 %1（%2°）</source>
        <extracomment>%1 the time of the greatest eclipse seen, %2 the Sun's altitude then in degrees</extracomment>
        <translation>greatest %1 (%2°)</translation>
    </message>
    <message>
        <source>終わり %1（%2°）</source>
        <extracomment>%1 the last contact's time, %2 the Sun's altitude then in degrees</extracomment>
        <translation>ends %1 (%2°)</translation>
    </message>
    <message>
        <source>日出帯食</source>
        <translation>at sunrise</translation>
    </message>
    <message>
        <source>日没帯食</source>
        <translation>at sunset</translation>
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
        <source>皆既日食</source>
        <translation>Total solar eclipse</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>Annular solar eclipse</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>Partial solar eclipse</translation>
    </message>
    <message>
        <source>太陽を直接見ないこと。必ず日食グラスなど専用のフィルターを使う。</source>
        <translation>Never look at the Sun without proper eclipse glasses or a solar filter.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 で既に動いています</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>already running with %1</translation>
    </message>
    <message>
        <source>%1 で既に動いています。前面に出しました</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>already running with %1; brought to the front</translation>
    </message>
    <message>
        <source>%1 で既に動いていますが、どこで動いているかは %2 にもシステムのロックの表にも書かれていません</source>
        <extracomment>%1 the settings file, %2 the lock file.</extracomment>
        <translation>already running with %1, but %2 does not say where, nor does the system&apos;s table of locks</translation>
    </message>
    <message>
        <source>%1 で既に動いています（ディスプレイ %2）</source>
        <extracomment>%1 the settings file, %2 the display the running gadget is on.</extracomment>
        <translation>already running with %1 on display %2</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; を無視します: 倍率は0より大きく%3以下の数でなければなりません</source>
        <extracomment>%1 the variable&apos;s name, %2 its value, %3 the largest factor (8).</extracomment>
        <translation>ignoring %1=&quot;%2&quot;: a scale factor must be a number above 0 and at most %3</translation>
    </message>
    <message>
        <source>このガジェットが動いている場所を書き留められません（%1）。2回目の起動ではシステムのロックの表から探します</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>cannot note where this gadget runs (%1); a second start looks for it in the system&apos;s table of locks</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（&quot;%1&quot; を開けません）。DISPLAY と X サーバーが動いているかを確かめてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY).</extracomment>
        <translation>no X display to show the gadget on (cannot open &quot;%1&quot;); check DISPLAY and that the X server runs</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（DISPLAY が設定されていません）。デスクトップのセッションから起動してください</source>
        <translation>no X display to show the gadget on (DISPLAY is not set); start it from a desktop session</translation>
    </message>
    <message>
        <source>ディスプレイ &quot;%1&quot; は1ピクセルあたり%2ビットです。ウィンドウは15ビット以上でしか描けないため、ガジェットは空白のままになります。X サーバーを1ピクセルあたり16ビットか24ビットで動かしてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY), %2 its bits per pixel.</extracomment>
        <translation>the display &quot;%1&quot; has %2 bits per pixel; windows can be drawn only at 15 bits or more, so the gadget would stay blank. Run the X server with 16 or 24 bits per pixel</translation>
    </message>
    <message>
        <source>他のガジェットが %1 を使っていないことを確かめられません（ロックなし: %2）。このまま起動します</source>
        <extracomment>%1 the settings file, %2 why it could not be locked.</extracomment>
        <translation>cannot make sure no other gadget uses %1 (no lock: %2); starting anyway</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>翻訳ファイル %1 を読めません。正しい .qm ファイルではありません</source>
        <extracomment>%1 the file&apos;s path.</extracomment>
        <translation>cannot read the translation %1; it is not a valid .qm file</translation>
    </message>
</context>
</TS>
