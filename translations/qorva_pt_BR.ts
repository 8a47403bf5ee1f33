<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ja">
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
Nascer da Lua %1, ocaso da Lua %2</translation>
    </message>
    <message>
        <source> (設定)</source>
        <translation> (configurações)</translation>
    </message>
    <message>
        <source> (タイムゾーンからの推定)</source>
        <translation> (pelo fuso horário, aproximado)</translation>
    </message>
    <message>
        <source>場所が分からないため、月の出・月の入りと方角は出せません。
--place 緯度,経度 で指定するか、オプションの「場所」で設定してください。
</source>
        <translation>Nenhum local é conhecido; por isso não há nascer, ocaso nem direção da Lua.
Informe um com --place LAT,LON ou defina-o em Local, nas opções.
</translation>
    </message>
    <message>
        <source>地球からの距離: %1 km</source>
        <translation>Distância: %1 km</translation>
    </message>
    <message>
        <source>場所: %1</source>
        <translation>Local: %1</translation>
    </message>
    <message>
        <source>35日以内になし</source>
        <translation>nenhum em 35 dias</translation>
    </message>
    <message>
        <source>月の出: %1</source>
        <translation>Nascer da Lua: %1</translation>
    </message>
    <message>
        <source>南中: %1</source>
        <translation>Culminação: %1</translation>
    </message>
    <message>
        <source>月の入り: %1</source>
        <translation>Ocaso da Lua: %1</translation>
    </message>
    <message>
        <source>現在: %1</source>
        <translation>Agora: %1</translation>
    </message>
    <message numerus="yes">
        <source>1600年より前と2500年より後の時刻は、地球の自転の遅れ（ΔT）が確かでないため、少なくとも%n分ずれることがあります</source>
        <extracomment>%n the minutes deltaT may move the times by (a lower bound after 2500).</extracomment>
        <translation>
            <numerusform>horários antes de 1600 e depois de 2500 têm incerteza de pelo menos %n minuto: o atraso da rotação da Terra (ΔT) não é conhecido melhor</numerusform>
            <numerusform>horários antes de 1600 e depois de 2500 têm incerteza de pelo menos %n minutos: o atraso da rotação da Terra (ΔT) não é conhecido melhor</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventCalendar</name>
    <message>
        <source>地球からの距離 %1 km</source>
        <translation>Distância da Terra: %1 km</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>Superlua</translation>
    </message>
    <message>
        <source>半影食の始まり %1</source>
        <translation>Início da fase penumbral %1</translation>
    </message>
    <message>
        <source>部分食の始まり %1</source>
        <translation>Início da fase parcial %1</translation>
    </message>
    <message>
        <source>皆既食の始まり %1</source>
        <translation>Início da totalidade %1</translation>
    </message>
    <message>
        <source>食の最大 %1</source>
        <translation>Máximo do eclipse %1</translation>
    </message>
    <message>
        <source>皆既食の終わり %1</source>
        <translation>Fim da totalidade %1</translation>
    </message>
    <message>
        <source>部分食の終わり %1</source>
        <translation>Fim da fase parcial %1</translation>
    </message>
    <message>
        <source>半影食の終わり %1</source>
        <translation>Fim da fase penumbral %1</translation>
    </message>
    <message>
        <source>この場所から見えます（食の最大に月が地平線の上）</source>
        <translation>Visível do seu local (a Lua está acima do horizonte no máximo do eclipse)</translation>
    </message>
    <message>
        <source>この場所からは見えません（食の最大に月が地平線の下）</source>
        <translation>Não visível do seu local (a Lua está abaixo do horizonte no máximo do eclipse)</translation>
    </message>
    <message>
        <source>%1（スーパームーン）</source>
        <translation>%1 (superlua)</translation>
    </message>
    <message>
        <source>この場所からは見えません（月が太陽にかからないか、太陽が地平線の下）</source>
        <translation>Não visível deste local (ali a Lua não cobre o Sol, ou o Sol está abaixo do horizonte)</translation>
    </message>
</context>
<context>
    <name>MoonCalendar</name>
    <message>
        <source>近地点</source>
        <translation>Perigeu</translation>
    </message>
    <message>
        <source>遠地点</source>
        <translation>Apogeu</translation>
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
            <numerusform>em %n dia</numerusform>
            <numerusform>em %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n時間後</source>
        <translation>
            <numerusform>em %n hora</numerusform>
            <numerusform>em %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n分後</source>
        <translation>
            <numerusform>em %n minuto</numerusform>
            <numerusform>em %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>月</source>
        <translation>Seg</translation>
    </message>
    <message>
        <source>火</source>
        <translation>Ter</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Qua</translation>
    </message>
    <message>
        <source>木</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>土</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>segunda-feira</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>terça-feira</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>quarta-feira</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>quinta-feira</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>sexta-feira</translation>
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
        <translation>Janeiro</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>Fevereiro</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>Março</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>Maio</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>Junho</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>Julho</translation>
    </message>
    <message>
        <source>8月</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>9月</source>
        <translation>Setembro</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>Outubro</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>Novembro</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>Dezembro</translation>
    </message>
    <message>
        <source>%1年%2</source>
        <extracomment>%1 the year, %2 the month&apos;s name</extracomment>
        <translation>%2 de %1</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>Superlua</translation>
    </message>
    <message>
        <source>見える</source>
        <translation>visível</translation>
    </message>
    <message>
        <source>見えない</source>
        <translation>não visível</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 月齢 %2</source>
        <extracomment>%1 the date, %2 the Moon&apos;s age</extracomment>
        <translation>%1 idade %2</translation>
    </message>
    <message>
        <source>%2%3日 %1</source>
        <extracomment>%1 the weekday, %2 the month, %3 the day of the month: &quot;Thursday 24 December&quot;</extracomment>
        <translation>%1, %3 de %2</translation>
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
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>次の月</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>前の月 (Page Up)</source>
        <translation>Mês anterior (Page Up)</translation>
    </message>
    <message>
        <source>次の月 (Page Down)</source>
        <translation>Próximo mês (Page Down)</translation>
    </message>
    <message>
        <source>選んだ日</source>
        <translation>Dia escolhido</translation>
    </message>
    <message>
        <source>★ スーパームーン&#x3000;◐ 月食&#x3000;☀ 日食&#x3000;各日%1の月：白は主な月相の近く、灰色の影は新月の近く</source>
        <extracomment>%1 the evening hour the pictures show</extracomment>
        <translation>★ superlua  ◐ eclipse lunar  ☀ eclipse solar  Luas às %1: brancas perto de uma fase principal, cinza perto da lua nova</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>  </translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>Nascer da Lua %1</translation>
    </message>
    <message>
        <source>月の出なし</source>
        <translation>Sem nascer da Lua</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <translation>Ocaso da Lua %1</translation>
    </message>
    <message>
        <source>月の入りなし</source>
        <translation>Sem ocaso da Lua</translation>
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
        <translation>Não visível daqui</translation>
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
        <translation>Daqui: %1, %2%, %3–%4</translation>
    </message>
</context>
<context>
    <name>MoonDetailsWindow</name>
    <message>
        <source>月の情報</source>
        <translation>Informações da Lua</translation>
    </message>
    <message>
        <source>月齢</source>
        <translation>Idade</translation>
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
        <translation>Lua nova</translation>
    </message>
    <message>
        <source>上弦前の月</source>
        <translation>Lua crescente</translation>
    </message>
    <message>
        <source>上弦の月</source>
        <translation>Quarto crescente</translation>
    </message>
    <message>
        <source>満月前の月</source>
        <translation>Crescente gibosa</translation>
    </message>
    <message>
        <source>満月</source>
        <translation>Lua cheia</translation>
    </message>
    <message>
        <source>満月後の月</source>
        <translation>Minguante gibosa</translation>
    </message>
    <message>
        <source>下弦の月</source>
        <translation>Quarto minguante</translation>
    </message>
    <message>
        <source>下弦後の月</source>
        <translation>Lua minguante</translation>
    </message>
</context>
<context>
    <name>MoonWindow</name>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>Não foi possível salvar as configurações.</translation>
    </message>
    <message>
        <source>月齢 </source>
        <translation>Idade da Lua </translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <extracomment>%1 the phase&apos;s name, %2 the lit part in whole per cent.</extracomment>
        <translation>%1, %2% iluminada</translation>
    </message>
    <message>
        <source>%1 %2（%3）</source>
        <extracomment>%1 the principal phase, %2 its local date and time, %3 how long until it.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>月、月齢 %1日、%2、輝面 %3%</source>
        <extracomment>What a screen reader says for the gadget: %1 the age in days, %2 the phase&apos;s name, %3 the lit part in whole per cent.</extracomment>
        <translation>Lua, idade %1 dias, %2, %3 % iluminada</translation>
    </message>
    <message>
        <source>オプション(&amp;O)...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>月の情報(&amp;I)...</source>
        <translation>&amp;Informações da Lua...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>A&amp;juda...</translation>
    </message>
    <message>
        <source>スタートアップに登録(&amp;R)</source>
        <translation>Iniciar com a &amp;sessão</translation>
    </message>
    <message>
        <source>スタートアップの解除(&amp;D)</source>
        <translation>&amp;Não iniciar com a sessão</translation>
    </message>
    <message>
        <source>Qorvaについて(&amp;A)...</source>
        <translation>Sobre o &amp;Qorva...</translation>
    </message>
    <message>
        <source>南半球から見る(&amp;S)</source>
        <translation>Vista do &amp;hemisfério sul</translation>
    </message>
    <message>
        <source>見たままの向き(&amp;V)</source>
        <translation>&amp;Como se vê daqui</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Qorva を終了します</source>
        <translation>O Qorva será fechado.</translation>
    </message>
    <message>
        <source>Qorva のデータファイルではありません</source>
        <translation>Este não é um arquivo de dados do Qorva.</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation>O arquivo de ajuda não foi encontrado.</translation>
    </message>
    <message>
        <source>ヘルプファイルを開けませんでした。</source>
        <translation>Não foi possível abrir o arquivo de ajuda.</translation>
    </message>
    <message>
        <source>コンピュータ起動時にQorvaを自動起動するようにしますか？</source>
        <translation>Iniciar o Qorva automaticamente ao entrar na sessão?</translation>
    </message>
    <message>
        <source>スタートアップに登録できませんでした。</source>
        <translation>Não foi possível configurar o Qorva para iniciar com a sessão.</translation>
    </message>
    <message>
        <source>コンピュータ起動時のQorvaの自動起動を削除しますか？</source>
        <translation>Deixar de iniciar o Qorva automaticamente ao entrar na sessão?</translation>
    </message>
    <message>
        <source>Qorva Version %1</source>
        <extracomment>%1 the version number.</extracomment>
        <translation>Qorva versão %1</translation>
    </message>
    <message>
        <source>場所(&amp;P)...</source>
        <translation>&amp;Local...</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>満月(&amp;F)</source>
        <translation>Lua &amp;cheia</translation>
    </message>
    <message>
        <source>新月(&amp;N)</source>
        <translation>Lua &amp;nova</translation>
    </message>
    <message>
        <source>上弦と下弦(&amp;Q)</source>
        <translation>&amp;Quarto crescente e minguante</translation>
    </message>
    <message>
        <source>スーパームーン(&amp;S)</source>
        <translation>&amp;Superlua</translation>
    </message>
    <message>
        <source>この場所から見える月食(&amp;E)</source>
        <translation>&amp;Eclipse lunar visível daqui</translation>
    </message>
    <message>
        <source>月の出(&amp;R)</source>
        <translation>Nascer da &amp;Lua</translation>
    </message>
    <message>
        <source>1時間後に%1が始まります</source>
        <translation>%1 começa em uma hora</translation>
    </message>
    <message>
        <source>月の出</source>
        <translation>Nascer da Lua</translation>
    </message>
    <message>
        <source>%1から昇ります</source>
        <translation>Nasce no %1</translation>
    </message>
    <message>
        <source>お知らせ(&amp;N)</source>
        <translation>&amp;Avisar-me</translation>
    </message>
    <message>
        <source>カレンダーに書き出す(&amp;C)...</source>
        <translation>&amp;Exportar para o calendário...</translation>
    </message>
    <message>
        <source>カレンダーに書き出す</source>
        <translation>Exportar para o calendário</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>Arquivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>カレンダーを書き出せませんでした。</source>
        <translation>Não foi possível gravar o calendário.</translation>
    </message>
    <message>
        <source>この場所から見える日食(&amp;O)</source>
        <translation>Eclipse s&amp;olar visível daqui</translation>
    </message>
    <message>
        <source>1時間後にこの場所で日食が始まります</source>
        <translation>Um eclipse solar começa aqui em uma hora</translation>
    </message>
    <message>
        <source>この場所で日食が始まります</source>
        <translation>Um eclipse solar começa aqui agora</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>オプション</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>フォント名:</source>
        <translation>Fonte:</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>月齢を表示する(&amp;A)</source>
        <translation>Mostrar a &amp;idade da Lua</translation>
    </message>
    <message>
        <source>高さ(&amp;H):</source>
        <translation>&amp;Altura:</translation>
    </message>
    <message>
        <source>最前面表示を行う(&amp;T)</source>
        <translation>Sempre no &amp;topo</translation>
    </message>
    <message>
        <source>背景(&amp;W)</source>
        <translation>&amp;Fundo:</translation>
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
        <translation>Local</translation>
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
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>場所の一覧(&amp;L):</source>
        <translation>&amp;Locais:</translation>
    </message>
    <message>
        <source>タイムゾーンの表 %1 を読めないため、一覧は空です。</source>
        <translation>A lista está vazia: a tabela de fusos horários %1 não pode ser lida.</translation>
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
        <translation>Em graus: norte e leste positivos, sul e oeste negativos. Ambos vazios: o local do fuso horário.</translation>
    </message>
    <message>
        <source>タイムゾーンの場所(&amp;T)</source>
        <translation>Do fuso &amp;horário</translation>
    </message>
    <message>
        <source>%1 の都市の場所（概略）</source>
        <translation>A cidade de %1 (aproximado)</translation>
    </message>
    <message>
        <source>システムのタイムゾーンが決まっていないため、その場所は分かりません。</source>
        <translation>O sistema não indica um fuso horário; por isso não há local para tirar dele.</translation>
    </message>
    <message>
        <source>タイムゾーン %1 には都市がないため、その場所は分かりません。</source>
        <translation>O fuso horário %1 não tem cidade; por isso não há local para tirar dele.</translation>
    </message>
    <message>
        <source>数として読めません（小数点は「%1」）</source>
        <translation>Não é um número (o separador decimal é “%1”)</translation>
    </message>
    <message>
        <source>緯度は %1〜%2 です</source>
        <translation>A latitude deve estar entre %1 e %2</translation>
    </message>
    <message>
        <source>経度は %1〜%2 です</source>
        <translation>A longitude deve estar entre %1 e %2</translation>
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
        <translation>%1° L</translation>
    </message>
    <message>
        <source>緯度も入れるか、両方を空にしてください</source>
        <translation>Informe também a latitude ou deixe ambas vazias</translation>
    </message>
    <message>
        <source>経度も入れるか、両方を空にしてください</source>
        <translation>Informe também a longitude ou deixe ambas vazias</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>月の満ち欠けと月齢を表示します</source>
        <translation>Mostra a fase e a idade da Lua</translation>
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
        <translation>L</translation>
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
        <translation>%1° N, %2° L</translation>
    </message>
    <message>
        <source>北緯%1° 西経%2°</source>
        <translation>%1° N, %2° O</translation>
    </message>
    <message>
        <source>南緯%1° 東経%2°</source>
        <translation>%1° S, %2° L</translation>
    </message>
    <message>
        <source>南緯%1° 西経%2°</source>
        <translation>%1° S, %2° O</translation>
    </message>
    <message>
        <source>出ている、高度%1° %2</source>
        <translation>no céu, %1° %2</translation>
    </message>
    <message>
        <source>地平線の下</source>
        <translation>abaixo do horizonte</translation>
    </message>
    <message>
        <source>（タイムゾーンからの推定）</source>
        <translation> (estimado pelo fuso horário)</translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>Nascer %1</translation>
    </message>
    <message>
        <source>南中 %1</source>
        <translation>Culminação %1</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <translation>Ocaso %1</translation>
    </message>
    <message>
        <source>一日中出ている</source>
        <translation>Acima do horizonte o dia todo</translation>
    </message>
    <message>
        <source>一日中地平線の下</source>
        <translation>Abaixo do horizonte o dia todo</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>月の絵: %1、輝面比%2%</source>
        <translation>Imagem da Lua: %1, %2% iluminada</translation>
    </message>
    <message>
        <source>、この場所から見た向き</source>
        <translation>, orientada como se vê daqui</translation>
    </message>
    <message>
        <source>、南半球から見た向き</source>
        <translation>, como se vê do hemisfério sul</translation>
    </message>
    <message>
        <source>この場所から見た月</source>
        <translation>A Lua vista do seu local</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>明日</source>
        <translation>Amanhã</translation>
    </message>
    <message>
        <source>現在</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>月の出と月の入り、月の位置は、メニューの「場所...」で場所を決めると出ます。</source>
        <translation>O nascer e o ocaso da Lua e a sua posição aparecem aqui depois que você definir o seu local em “Local...” no menu.</translation>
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
        <translation>%1, %2% do Sol encoberto</translation>
    </message>
    <message>
        <source>始め %1（太陽の高度 %2°）</source>
        <extracomment>%1 the first contact&apos;s time, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>início %1 (Sol a %2°)</translation>
    </message>
    <message>
        <source>皆既 %1〜%2</source>
        <extracomment>%1 and %2 the times the Moon covers the whole Sun from and to</extracomment>
        <translation>totalidade %1–%2</translation>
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
        <translation>fim %1 (%2°)</translation>
    </message>
    <message>
        <source>日出帯食</source>
        <translation>ao nascer do Sol</translation>
    </message>
    <message>
        <source>日没帯食</source>
        <translation>ao pôr do Sol</translation>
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
        <translation>Nunca olhe para o Sol sem óculos próprios para eclipse ou um filtro solar.</translation>
    </message>
</context>
</TS>
