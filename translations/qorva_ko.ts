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
        <translation>월몰 %1</translation>
    </message>
    <message>
        <source>月の入りなし</source>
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
        <source>%1 の都市の場所（概略）</source>
        <translation>%1의 도시 위치 (대략)</translation>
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
</TS>
