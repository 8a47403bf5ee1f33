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
        <translation>月落 %1</translation>
    </message>
    <message>
        <source>月の入りなし</source>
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
        <source>%1 の都市の場所（概略）</source>
        <translation>%1 的城市位置（近似）</translation>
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
</TS>
