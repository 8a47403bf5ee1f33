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
    <message>
        <source>%1 の値がありません（ツールキットのオプションで、ガジェットの起動用です）</source>
        <extracomment>%1 the option as given (&quot;-session&quot;).</extracomment>
        <translation>%1 está sem valor (uma opção do toolkit, para iniciar o gadget)</translation>
    </message>
    <message>
        <source>%1 はツールキットのオプションで、ガジェットの起動用です。単独か、ほかのツールキットのオプションと共に使い、--age、--phases などとは使えません</source>
        <extracomment>%1 the option as given (&quot;-display&quot;).</extracomment>
        <translation>%1 é uma opção do toolkit, para iniciar o gadget: use-a sozinha ou com outras opções do toolkit, não com --age, --phases ou as outras</translation>
    </message>
    <message>
        <source>現在</source>
        <comment>after now</comment>
        <extracomment>What follows &quot;after&quot; in &quot;the phases after now&quot;: the present instant.</extracomment>
        <translation>agora</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は0000年より前になります</source>
        <extracomment>%1 the option, %2 the instant: &quot;2026-01-01&quot; quoted, or &quot;now&quot;.</extracomment>
        <translation>%1: as fases depois de %2 caem antes do ano 0000</translation>
    </message>
    <message>
        <source>%1: %2 より後の月相は9999年より後になります</source>
        <translation>%1: as fases depois de %2 caem depois do ano 9999</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは0000年より前になります</source>
        <translation>%1: os eventos depois de %2 caem antes do ano 0000</translation>
    </message>
    <message>
        <source>%1: %2 より後のイベントは9999年より後になります</source>
        <translation>%1: os eventos depois de %2 caem depois do ano 9999</translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件のイベントは9999年を越えます</source>
        <extracomment>%n how many were asked for, %1 the instant they follow (&quot;2026-01-01&quot; quoted, or now).</extracomment>
        <translation>
            <numerusform>--count: %n evento depois de %1 passa do ano 9999</numerusform>
            <numerusform>--count: %n eventos depois de %1 passam do ano 9999</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--count: %1 より後の%n件の月相は9999年を越えます</source>
        <translation>
            <numerusform>--count: %n fase depois de %1 passa do ano 9999</numerusform>
            <numerusform>--count: %n fases depois de %1 passam do ano 9999</numerusform>
        </translation>
    </message>
    <message>
        <source>詳しくは &apos;qorva --help&apos; を見てください。</source>
        <translation>Tente &apos;qorva --help&apos;.</translation>
    </message>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <extracomment>%1 the option&apos;s name without its dashes.</extracomment>
        <translation>Opção desconhecida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; の後に値がありません</source>
        <extracomment>%1 the option as given (&quot;--at&quot;).</extracomment>
        <translation>Faltando valor depois de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; に値は付けられません</source>
        <extracomment>%1 the option as given (&quot;--age&quot;), which takes no value.</extracomment>
        <translation>Valor inesperado depois de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>年が0000から9999の外です</source>
        <translation>o ano está fora de 0000 a 9999</translation>
    </message>
    <message>
        <source>%1月はありません</source>
        <extracomment>%1 the month as given, two digits.</extracomment>
        <translation>o mês %1 não existe</translation>
    </message>
    <message>
        <source>%1日はありません: %2は%3日までです</source>
        <extracomment>%1 the day as given, two digits; %2 the year and month (&quot;2026-02&quot;); %3 its days.</extracomment>
        <translation>o dia %1 não existe: %2 tem %3 dias</translation>
    </message>
    <message>
        <source>%1時は範囲外です（00-23）</source>
        <extracomment>%1 the hour as given, two digits.</extracomment>
        <translation>a hora %1 está fora do intervalo (00-23)</translation>
    </message>
    <message>
        <source>%1分は範囲外です（00-59）</source>
        <extracomment>%1 the minute as given, two digits.</extracomment>
        <translation>o minuto %1 está fora do intervalo (00-59)</translation>
    </message>
    <message>
        <source>%1秒は範囲外です（00-59）</source>
        <extracomment>%1 the second as given, two digits.</extracomment>
        <translation>o segundo %1 está fora do intervalo (00-59)</translation>
    </message>
    <message>
        <source>UTC からの時差が範囲外です（-23:59 から +23:59）</source>
        <translation>deslocamento UTC fora do intervalo (-23:59 a +23:59)</translation>
    </message>
    <message>
        <source>末尾に余分な %1 があります</source>
        <extracomment>%1 what is left over after the time, quoted.</extracomment>
        <translation>%1 inesperado no fim</translation>
    </message>
    <message>
        <source>UTC からの時差がなく、現地の時差も分かりません</source>
        <translation>nenhum deslocamento UTC informado, e o local não é conhecido</translation>
    </message>
    <message>
        <source>その現地時刻はありません（時計がそこを飛ばします）</source>
        <translation>esse horário local não existe (o relógio o pula)</translation>
    </message>
    <message>
        <source>2026-12-24 のような日付か、2026-12-24T14:28:07 のような日付と時刻の後に Z、+09:00 または何も付けない形（現地時刻）が必要です</source>
        <translation>esperava-se uma data como 2026-12-24, ou data e hora como 2026-12-24T14:28:07 seguidas de Z, +09:00 ou nada para o horário local</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option, %2 its value.</extracomment>
        <translation>%1: &quot;%2&quot; cai fora dos anos 0000 a 9999 no fuso horário local</translation>
    </message>
    <message>
        <source>%1: 現在は現地時刻で0000年から9999年の外です</source>
        <extracomment>%1 the option (--age or --sky), when the clock&apos;s now is outside the years.</extracomment>
        <translation>%1: agora cai fora dos anos 0000 a 9999 no fuso horário local</translation>
    </message>
    <message>
        <source>%1 が2回以上指定されています</source>
        <extracomment>%1 the option (&quot;--at&quot;).</extracomment>
        <translation>%1 foi informada mais de uma vez</translation>
    </message>
    <message>
        <source>--place: &quot;%1&quot; は LAT,LON の形ではありません: 小数点にピリオドを使う2つの数で、緯度は -90 から 90、経度は -180 から 180（北と東が正）</source>
        <extracomment>%1 the value given. LAT,LON is the form of the value, as --help names it.</extracomment>
        <translation>--place: &quot;%1&quot; não é LAT,LON: dois números com ponto decimal, latitude de -90 a 90 e longitude de -180 a 180 (norte e leste positivos)</translation>
    </message>
    <message>
        <source>--at: 次の月の出、南中または月の入りは9999年より後です</source>
        <translation>--at: o próximo nascer, culminação ou ocaso da Lua cai depois do ano 9999</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は %2 から %3 までの整数ではありません</source>
        <extracomment>%1 the value given, %2 and %3 the smallest and largest count.</extracomment>
        <translation>&quot;%1&quot; não é um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>余分な引数 &quot;%1&quot;</source>
        <extracomment>%1 the argument, which is not an option.</extracomment>
        <translation>argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--age、--phases、--events、--sky は同時に使えません</source>
        <translation>--age, --phases, --events e --sky não podem ser usadas juntas</translation>
    </message>
    <message>
        <source>--json、--at、--from、--count、--place と --format は --age、--phases、--events または --sky と共に使います</source>
        <translation>--json, --at, --from, --count, --place e --format vão com --age, --phases, --events ou --sky</translation>
    </message>
    <message>
        <source>--from と --count は --phases と --events に使います（--age と --sky には --at）</source>
        <translation>--from e --count vão com --phases e --events (para --age e --sky use --at)</translation>
    </message>
    <message>
        <source>--at は --age と --sky に使います（--phases と --events には --from）</source>
        <translation>--at vai com --age e --sky (para --phases e --events use --from)</translation>
    </message>
    <message>
        <source>--place は --sky、--events と --age --format waybar に使います</source>
        <translation>--place vai com --sky, --events e --age --format waybar</translation>
    </message>
    <message>
        <source>--format は --age（waybar）と --events（ics）に使います</source>
        <translation>--format vai com --age (waybar) e --events (ics)</translation>
    </message>
    <message>
        <source>--format と --json は同時に使えません</source>
        <translation>--format e --json não podem ser usadas juntas</translation>
    </message>
    <message>
        <source>--format: &quot;%1&quot; は使える形式ではありません（%2）</source>
        <extracomment>%1 the value given, %2 the one format that goes there.</extracomment>
        <translation>--format: &quot;%1&quot; não é um formato conhecido (%2)</translation>
    </message>
    <message>
        <source>--format: %1 より後の次の主な月相、月の出または月の入りは9999年より後です</source>
        <extracomment>%1 the instant: &quot;2026-01-01&quot; quoted, or now.</extracomment>
        <translation>--format: a próxima fase principal, nascer ou ocaso da Lua depois de %1 cai depois do ano 9999</translation>
    </message>
    <message>
        <source>出力を書き込めません: %1</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>não é possível gravar a saída: %1</translation>
    </message>
    <message>
        <source>書き込みエラー</source>
        <translation>erro de gravação</translation>
    </message>
    <message>
        <source>現在の月齢を1行で出力します。ガジェットと同じ小数2桁の月齢（日）、月相の名前、月面の輝いている部分の割合（%）。例:</source>
        <translation>A idade da Lua agora, em uma linha: a idade em dias com duas casas decimais (como o gadget mostra), o nome da fase e a parte iluminada do disco em porcentagem, por exemplo</translation>
    </message>
    <message>
        <source>現在ではなく TIME の時点の月齢（または空）を出力します。</source>
        <translation>A idade (ou o céu) em TIME em vez de agora.</translation>
    </message>
    <message>
        <source>--age と共に: waybar のカスタムモジュール用の JSON を1行出力します。&quot;text&quot;（月齢）、&quot;alt&quot; と &quot;class&quot;（月相のキー）、&quot;percentage&quot;（輝いている割合 %）、&quot;tooltip&quot;（名前、次の主な月相とそれまでの時間、場所が分かれば月の出と月の入り）。</source>
        <translation>Com --age: uma linha JSON para um módulo personalizado do waybar: &quot;text&quot; (a idade), &quot;alt&quot; e &quot;class&quot; (a chave da fase), &quot;percentage&quot; (porcentagem iluminada) e &quot;tooltip&quot; (o nome, a próxima fase principal e quanto falta para ela, e o nascer e o ocaso da Lua quando o local é conhecido).</translation>
    </message>
    <message>
        <source>次の主な月相を1行に1つずつ出力します。ロケールの短い形式による現地の日付と時刻、固定のキー（new-moon, first-quarter, full-moon, last-quarter）、名前。例:</source>
        <translation>As próximas fases principais, uma por linha: a data e a hora locais no formato curto da localidade, uma chave fixa (new-moon, first-quarter, full-moon, last-quarter) e o nome, por exemplo</translation>
    </message>
    <message>
        <source>次の月相、近地点、遠地点、月食と日食を時刻の順に1行に1つずつ出力します。時刻（食は食の最大）、固定のキー（月相のキー、perigee, apogee, lunar-eclipse, solar-eclipse）、名前と詳細: distance=KM（地球の中心から月の中心まで。満月、近地点、遠地点）、supermoon=true|false（360000 km 未満の満月）、月食では kind=penumbral|partial|total、各段階の分数（penumbral=, partial=, total=）と visible=true|false（場所が分かるとき、食の最大にその場所で月が地平線の上にあるか）、日食では kind と、場所が分かるときそこから見える様子。</source>
        <translation>As próximas fases, perigeus, apogeus, eclipses lunares e solares em ordem cronológica, um por linha: a hora (para um eclipse, seu máximo), uma chave fixa (as das fases, perigee, apogee, lunar-eclipse, solar-eclipse), o nome e detalhes: distance=KM (do centro da Terra ao da Lua, nas luas cheias, perigeus e apogeus), supermoon=true|false (uma lua cheia a menos de 360000 km), nos eclipses lunares kind=penumbral|partial|total, os minutos de cada uma de suas fases (penumbral=, partial=, total=) e visible=true|false (a Lua acima do horizonte do local no máximo, quando o local é conhecido), nos eclipses solares kind e, quando o local é conhecido, o que se vê de lá.</translation>
    </message>
    <message>
        <source>--events と共に: カレンダープログラム用の iCalendar ファイル（RFC 5545）を出力します。イベントごとに UTC の時刻、名前と詳細。次のように作り、moon.ics をカレンダープログラムに読み込みます:</source>
        <translation>Com --events: um arquivo iCalendar (RFC 5545) para programas de agenda, um evento cada com sua hora em UTC, seu nome e seus detalhes. Crie-o como abaixo e depois importe moon.ics no programa de agenda:</translation>
    </message>
    <message>
        <source>現在より後ではなく TIME より後の月相またはイベントを出力します。</source>
        <translation>As fases ou eventos depois de TIME em vez de depois de agora.</translation>
    </message>
    <message>
        <source>出力する数。1から10000まで（既定は月相4、イベント8）。</source>
        <translation>Quantos, de 1 a 10000 (padrão: 4 fases, 8 eventos).</translation>
    </message>
    <message>
        <source>同じ内容を JSON で出力します。--age では1つのオブジェクト、--phases と --events ではオブジェクトのリスト。フィールド: &quot;time&quot;（UTC からの時差付きの ISO 8601）、&quot;age&quot;（表示どおり）、&quot;phase&quot;（new-moon, waxing-crescent, first-quarter, waxing-gibbous, full-moon, waning-gibbous, last-quarter, waning-crescent）、&quot;name&quot;、&quot;illumination&quot;（0から1）、&quot;principal&quot;（新月、上弦、満月、下弦の前後でガジェットの絵が白くなるとき true）。月相は &quot;time&quot;、&quot;phase&quot;、&quot;name&quot;、イベントは &quot;time&quot;、&quot;event&quot;、&quot;name&quot; と、上と同じく &quot;distance&quot;、&quot;supermoon&quot;、&quot;kind&quot;、&quot;duration&quot;（分単位の {&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;}）、&quot;visible&quot;。</source>
        <translation>O mesmo em JSON: para --age um objeto, para --phases e --events uma lista de objetos. Campos: &quot;time&quot; (ISO 8601 com o deslocamento UTC), &quot;age&quot; (como mostrada), &quot;phase&quot; (new-moon, waxing-crescent, first-quarter, waxing-gibbous, full-moon, waning-gibbous, last-quarter, waning-crescent), &quot;name&quot;, &quot;illumination&quot; (0 a 1) e &quot;principal&quot; (true perto da lua nova, dos quartos e da lua cheia, quando a imagem do gadget fica branca); uma fase tem &quot;time&quot;, &quot;phase&quot; e &quot;name&quot;; um evento tem &quot;time&quot;, &quot;event&quot;, &quot;name&quot; e, como acima, &quot;distance&quot;, &quot;supermoon&quot;, &quot;kind&quot;, &quot;duration&quot; ({&quot;penumbral&quot;, &quot;partial&quot;, &quot;total&quot;} em minutos) e &quot;visible&quot;.</translation>
    </message>
    <message>
        <source>あなたの場所から見た月: 次の月の出、南中（最も高くなるとき。真南または真北）と月の入りの現地時刻、現在の位置（高度と方位）と距離。--json では1つのオブジェクト: &quot;time&quot;、&quot;place&quot;（{&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option、settings または time-zone}、または null）、&quot;altitude&quot; と &quot;azimuth&quot;（度。方位は北から東回り）、&quot;distance&quot;（km、中心から中心まで）、&quot;rise&quot;、&quot;transit&quot;、&quot;set&quot;（UTC からの時差付きの ISO 8601。35日以内にないときは null）。</source>
        <translation>A Lua vista do seu local: o próximo nascer, a culminação (quando fica mais alta, exatamente ao sul ou ao norte) e o ocaso no horário local, onde ela está agora (altura e direção) e sua distância. Com --json um objeto: &quot;time&quot;, &quot;place&quot; ({&quot;latitude&quot;, &quot;longitude&quot;, &quot;source&quot;: option, settings ou time-zone}, ou null), &quot;altitude&quot; e &quot;azimuth&quot; (graus, do norte para o leste), &quot;distance&quot; (km, de centro a centro), &quot;rise&quot;, &quot;transit&quot;, &quot;set&quot; (ISO 8601 com o deslocamento UTC, null quando não há nenhum em 35 dias).</translation>
    </message>
    <message>
        <source>--sky、--events と waybar の行に使う場所。10進の度で、北と東が正。例: 35.68,139.69 または -33.87,151.21。指定がなければオプションの場所（設定ファイルの Latitude と Longitude）、それもなければタイムゾーンの場所（おおよそ: その主な都市）。</source>
        <translation>O local para --sky, --events e a linha do waybar em graus decimais, norte e leste positivos, por exemplo 35.68,139.69 ou -33.87,151.21. Sem ela, o local das opções (Latitude e Longitude no arquivo de configurações); senão, o do fuso horário (aproximado: sua cidade principal).</translation>
    </message>
    <message>
        <source>専用の設定ファイル（NAME.ini）、自動起動の項目とロックを持つガジェットを起動します。NAME は1から64文字の英字、数字、- と _ で、- で始まらないもの。上のオプションと共に使うと、場所を読む設定ファイルを選びます。</source>
        <translation>Inicia um gadget com arquivo de configurações (NAME.ini), entrada de início automático e trava próprios; NAME tem de 1 a 64 letras, dígitos, - e _, e não começa com -. Com as opções acima, escolhe o arquivo de configurações cujo local elas usam.</translation>
    </message>
    <message>
        <source>このテキストを表示します。</source>
        <translation>Mostra este texto.</translation>
    </message>
    <message>
        <source>バージョンを表示します。</source>
        <translation>Mostra a versão.</translation>
    </message>
    <message>
        <source>使い方:</source>
        <extracomment>The word before the forms of the command, as manuals of the language write it.</extracomment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>オプションなしで起動すると、月を表示する小さなウィンドウ（ガジェット）が開きます。次のオプションは答えを出力して終了し、ディスプレイを必要としません。</source>
        <translation>Sem opções, o Qorva inicia o gadget, uma pequena janela que mostra a Lua. As opções abaixo imprimem sua resposta e saem; não precisam de tela.</translation>
    </message>
    <message>
        <source>TIME は0000年から9999年までの ISO 8601 の日付、または日付と時刻です。例:</source>
        <translation>TIME é uma data ou data e hora ISO 8601 nos anos 0000 a 9999:</translation>
    </message>
    <message>
        <source>Z や時差がなければ現地時刻です。日付だけなら、その日の最初の瞬間（午前0時。時計が午前0時を飛ばす日は時計が進む瞬間）です。JSON では各月相の時刻は秒単位で1つ: --from にその時刻を与えると次の月相から出力します。現地の時差が分単位でないか +-23:59 を超えるとき、JSON の時刻は Z 付きの UTC です。時刻は1600年から2500年まで約1分の精度です。その外では、ΔT によってどれだけずれうるかを標準エラーに出力します。</source>
        <translation>Sem Z ou deslocamento é o horário local; uma data sozinha é o primeiro instante desse dia (sua meia-noite ou, onde o relógio pula a meia-noite, o momento do salto). No JSON cada fase tem uma hora ao segundo: --from com essa hora lista a seguinte. Onde o deslocamento local não é de minutos inteiros ou passa de +-23:59, as horas JSON ficam em UTC com Z. As horas valem com cerca de um minuto nos anos 1600 a 2500; fora deles, uma nota em stderr diz quanto deltaT pode deslocá-las.</translation>
    </message>
    <message>
        <source>テキストはガジェットと同じ言語です: 日本語または C のロケールでは日本語、それ以外ではロケールの翻訳、翻訳がなければ英語（LC_ALL、LC_MESSAGES、LANG。ロケールが C でなければ LANGUAGE の一覧が先）。日付、時刻と数はロケールに従います。出力は UTF-8 です。</source>
        <translation>Os textos ficam no idioma do gadget: japonês com uma localidade japonesa ou C, senão a tradução para a localidade, inglês quando não houver (LC_ALL, LC_MESSAGES, LANG; a lista em LANGUAGE primeiro, exceto com C). Datas, horas e números seguem a localidade. A saída é UTF-8.</translation>
    </message>
    <message>
        <source>終了ステータス: 0 完了、1 出力を書き込めなかった、2 不正なオプションまたは値。</source>
        <translation>Status de saída: 0 concluído, 1 a saída não pôde ser gravada, 2 uma opção ou um valor inválido.</translation>
    </message>
    <message>
        <source>--instance: &quot;%1&quot; は単純な名前ではありません: 英字、数字、- と _ の64文字までで、- で始まらないもの</source>
        <extracomment>%1 the name given.</extracomment>
        <translation>--instance: &quot;%1&quot; não é um nome simples: letras, dígitos, - e _, sem começar com -, no máximo 64</translation>
    </message>
    <message>
        <source>--instance: 名前が必要です（英字、数字、- と _）</source>
        <translation>--instance: é preciso um nome (letras, dígitos, - e _)</translation>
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
        <comment>after the moonrise and a comma</comment>
        <translation>ocaso da Lua %1</translation>
    </message>
    <message>
        <source>月の入りなし</source>
        <comment>after the moonrise and a comma</comment>
        <translation>sem ocaso da Lua</translation>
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
        <source>Version %1</source>
        <extracomment>%1 the version number</extracomment>
        <translation>Versão %1</translation>
    </message>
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
    <message>
        <source>%1（概略）、タイムゾーン %2 から</source>
        <extracomment>%1 the city as written (&quot;Tokyo&quot;), %2 the time zone&apos;s ID (&quot;Asia/Tokyo&quot;)</extracomment>
        <translation>%1 (aproximadamente), pelo fuso horário %2</translation>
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
<context>
    <name>Startup</name>
    <message>
        <source>%1 で既に動いています</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>já está em execução com %1</translation>
    </message>
    <message>
        <source>%1 で既に動いています。前面に出しました</source>
        <extracomment>%1 the settings file.</extracomment>
        <translation>já está em execução com %1; trazido para a frente</translation>
    </message>
    <message>
        <source>%1 で既に動いていますが、どこで動いているかは %2 にもシステムのロックの表にも書かれていません</source>
        <extracomment>%1 the settings file, %2 the lock file.</extracomment>
        <translation>já está em execução com %1, mas nem %2 nem a tabela de travas do sistema dizem onde</translation>
    </message>
    <message>
        <source>%1 で既に動いています（ディスプレイ %2）</source>
        <extracomment>%1 the settings file, %2 the display the running gadget is on.</extracomment>
        <translation>já está em execução com %1 na tela %2</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; を無視します: 倍率は0より大きく%3以下の数でなければなりません</source>
        <extracomment>%1 the variable&apos;s name, %2 its value, %3 the largest factor (8).</extracomment>
        <translation>%1=&quot;%2&quot; ignorada: um fator de escala deve ser um número maior que 0 e no máximo %3</translation>
    </message>
    <message>
        <source>このガジェットが動いている場所を書き留められません（%1）。2回目の起動ではシステムのロックの表から探します</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>não é possível anotar onde este gadget está em execução (%1); uma segunda inicialização o procurará na tabela de travas do sistema</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（&quot;%1&quot; を開けません）。DISPLAY と X サーバーが動いているかを確かめてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY).</extracomment>
        <translation>nenhuma tela X para mostrar o gadget (não é possível abrir &quot;%1&quot;); verifique DISPLAY e se o servidor X está em execução</translation>
    </message>
    <message>
        <source>ガジェットを表示する X ディスプレイがありません（DISPLAY が設定されていません）。デスクトップのセッションから起動してください</source>
        <translation>nenhuma tela X para mostrar o gadget (DISPLAY não está definida); inicie-o a partir de uma sessão da área de trabalho</translation>
    </message>
    <message>
        <source>ディスプレイ &quot;%1&quot; は1ピクセルあたり%2ビットです。ウィンドウは15ビット以上でしか描けないため、ガジェットは空白のままになります。X サーバーを1ピクセルあたり16ビットか24ビットで動かしてください</source>
        <extracomment>%1 the display&apos;s name (DISPLAY), %2 its bits per pixel.</extracomment>
        <translation>a tela &quot;%1&quot; tem %2 bits por pixel; as janelas só podem ser desenhadas com 15 bits ou mais, então o gadget ficaria em branco. Execute o servidor X com 16 ou 24 bits por pixel</translation>
    </message>
    <message>
        <source>他のガジェットが %1 を使っていないことを確かめられません（ロックなし: %2）。このまま起動します</source>
        <extracomment>%1 the settings file, %2 why it could not be locked.</extracomment>
        <translation>não é possível garantir que nenhum outro gadget use %1 (sem trava: %2); iniciando mesmo assim</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>翻訳ファイル %1 を読めません。正しい .qm ファイルではありません</source>
        <extracomment>%1 the file&apos;s path.</extracomment>
        <translation>não é possível ler a tradução %1; não é um arquivo .qm válido</translation>
    </message>
</context>
</TS>
