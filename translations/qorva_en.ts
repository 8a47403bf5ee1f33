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
        <source>%1 の都市の場所（概略）</source>
        <translation>The city of %1 (approximate)</translation>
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
        <source>月の入り %1</source>
        <translation>Moonset %1</translation>
    </message>
    <message>
        <source>月の出なし</source>
        <translation>No moonrise</translation>
    </message>
    <message>
        <source>月の入りなし</source>
        <translation>No moonset</translation>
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
</TS>
