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
        <translation>%1, %3 (%2)</translation>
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
        <translation>Заход Луны %1</translation>
    </message>
    <message>
        <source>月の入りなし</source>
        <translation>Нет захода Луны</translation>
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
        <translation>&amp;Фон:</translation>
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
        <source>%1 の都市の場所（概略）</source>
        <translation>Город %1 (приблизительно)</translation>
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
</TS>
