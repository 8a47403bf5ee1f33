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
        <translation>Tramonto della Luna %1</translation>
    </message>
    <message>
        <source>月の入りなし</source>
        <translation>La Luna non tramonta</translation>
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
        <source>%1 の都市の場所（概略）</source>
        <translation>La città di %1 (approssimato)</translation>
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
</TS>
