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
        <translation>Puesta de la Luna %1</translation>
    </message>
    <message>
        <source>月の入りなし</source>
        <translation>La Luna no se pone</translation>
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
        <source>%1 の都市の場所（概略）</source>
        <translation>La ciudad de %1 (aproximado)</translation>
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
</TS>
