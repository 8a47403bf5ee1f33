<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ja">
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
Lever de la Lune %1, coucher %2</translation>
    </message>
    <message>
        <source> (設定)</source>
        <translation> (réglages)</translation>
    </message>
    <message>
        <source> (タイムゾーンからの推定)</source>
        <translation> (d&apos;après le fuseau horaire, approximatif)</translation>
    </message>
    <message>
        <source>場所が分からないため、月の出・月の入りと方角は出せません。
--place 緯度,経度 で指定するか、オプションの「場所」で設定してください。
</source>
        <translation>Aucun lieu n&apos;est connu : ni lever, ni coucher, ni direction.
Indiquez-en un avec --place LAT,LON ou réglez-le sous « Lieu » dans les options.
</translation>
    </message>
    <message>
        <source>地球からの距離: %1 km</source>
        <translation>Distance : %1 km</translation>
    </message>
    <message>
        <source>場所: %1</source>
        <translation>Lieu : %1</translation>
    </message>
    <message>
        <source>35日以内になし</source>
        <translation>aucun dans les 35 jours</translation>
    </message>
    <message>
        <source>月の出: %1</source>
        <translation>Lever de la Lune : %1</translation>
    </message>
    <message>
        <source>南中: %1</source>
        <translation>Passage au méridien : %1</translation>
    </message>
    <message>
        <source>月の入り: %1</source>
        <translation>Coucher de la Lune : %1</translation>
    </message>
    <message>
        <source>現在: %1</source>
        <translation>Maintenant : %1</translation>
    </message>
    <message numerus="yes">
        <source>1600年より前と2500年より後の時刻は、地球の自転の遅れ（ΔT）が確かでないため、少なくとも%n分ずれることがあります</source>
        <extracomment>%n the minutes deltaT may move the times by (a lower bound after 2500).</extracomment>
        <translation>
            <numerusform>les heures avant 1600 et après 2500 sont incertaines d&apos;au moins %n minute : le ralentissement de la rotation de la Terre (ΔT) n&apos;est pas mieux connu</numerusform>
            <numerusform>les heures avant 1600 et après 2500 sont incertaines d&apos;au moins %n minutes : le ralentissement de la rotation de la Terre (ΔT) n&apos;est pas mieux connu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventCalendar</name>
    <message>
        <source>地球からの距離 %1 km</source>
        <translation>Distance à la Terre : %1 km</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>Superlune</translation>
    </message>
    <message>
        <source>半影食の始まり %1</source>
        <translation>Début de la phase de pénombre %1</translation>
    </message>
    <message>
        <source>部分食の始まり %1</source>
        <translation>Début de la phase partielle %1</translation>
    </message>
    <message>
        <source>皆既食の始まり %1</source>
        <translation>Début de la totalité %1</translation>
    </message>
    <message>
        <source>食の最大 %1</source>
        <translation>Maximum de l&apos;éclipse %1</translation>
    </message>
    <message>
        <source>皆既食の終わり %1</source>
        <translation>Fin de la totalité %1</translation>
    </message>
    <message>
        <source>部分食の終わり %1</source>
        <translation>Fin de la phase partielle %1</translation>
    </message>
    <message>
        <source>半影食の終わり %1</source>
        <translation>Fin de la phase de pénombre %1</translation>
    </message>
    <message>
        <source>この場所から見えます（食の最大に月が地平線の上）</source>
        <translation>Visible depuis votre lieu (la Lune est levée au maximum de l&apos;éclipse)</translation>
    </message>
    <message>
        <source>この場所からは見えません（食の最大に月が地平線の下）</source>
        <translation>Invisible depuis votre lieu (la Lune est couchée au maximum de l&apos;éclipse)</translation>
    </message>
    <message>
        <source>%1（スーパームーン）</source>
        <translation>%1 (superlune)</translation>
    </message>
    <message>
        <source>この場所からは見えません（月が太陽にかからないか、太陽が地平線の下）</source>
        <translation>Invisible depuis ce lieu (la Lune n&apos;y passe pas devant le Soleil, ou le Soleil est sous l&apos;horizon)</translation>
    </message>
</context>
<context>
    <name>MoonCalendar</name>
    <message>
        <source>近地点</source>
        <translation>Périgée</translation>
    </message>
    <message>
        <source>遠地点</source>
        <translation>Apogée</translation>
    </message>
    <message>
        <source>半影月食</source>
        <translation>Éclipse de Lune par la pénombre</translation>
    </message>
    <message>
        <source>部分月食</source>
        <translation>Éclipse partielle de Lune</translation>
    </message>
    <message>
        <source>皆既月食</source>
        <translation>Éclipse totale de Lune</translation>
    </message>
    <message numerus="yes">
        <source>%n日後</source>
        <translation>
            <numerusform>dans %n jour</numerusform>
            <numerusform>dans %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n時間後</source>
        <translation>
            <numerusform>dans %n heure</numerusform>
            <numerusform>dans %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n分後</source>
        <translation>
            <numerusform>dans %n minute</numerusform>
            <numerusform>dans %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>月</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>火</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>水</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>木</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>金</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>土</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>日</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>1月</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>février</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>8月</source>
        <translation>août</translation>
    </message>
    <message>
        <source>9月</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>%1年%2</source>
        <extracomment>%1 the year, %2 the month&apos;s name</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>スーパームーン</source>
        <translation>Superlune</translation>
    </message>
    <message>
        <source>見える</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>見えない</source>
        <translation>invisible</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 月齢 %2</source>
        <extracomment>%1 the date, %2 the Moon&apos;s age</extracomment>
        <translation>%1 âge %2</translation>
    </message>
    <message>
        <source>%2%3日 %1</source>
        <extracomment>%1 the weekday, %2 the month, %3 the day of the month: &quot;Thursday 24 December&quot;</extracomment>
        <translation>%1 %3 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a day, %2 its events</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>これからの出来事</source>
        <translation>Événements à venir</translation>
    </message>
    <message>
        <source>前の月</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>次の月</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>前の月 (Page Up)</source>
        <translation>Mois précédent (Pg préc.)</translation>
    </message>
    <message>
        <source>次の月 (Page Down)</source>
        <translation>Mois suivant (Pg suiv.)</translation>
    </message>
    <message>
        <source>選んだ日</source>
        <translation>Jour choisi</translation>
    </message>
    <message>
        <source>★ スーパームーン&#x3000;◐ 月食&#x3000;☀ 日食&#x3000;各日%1の月：白は主な月相の近く、灰色の影は新月の近く</source>
        <extracomment>%1 the evening hour the pictures show</extracomment>
        <translation>★ superlune  ◐ éclipse de Lune  ☀ éclipse de Soleil  Lune à %1 : blanche près d&apos;une phase principale, grise près de la nouvelle lune</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>  </translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>Lever de la Lune %1</translation>
    </message>
    <message>
        <source>月の出なし</source>
        <translation>Pas de lever de la Lune</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <translation>Coucher de la Lune %1</translation>
    </message>
    <message>
        <source>月の入りなし</source>
        <translation>Pas de coucher de la Lune</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>Éclipse partielle de Soleil</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>Éclipse annulaire de Soleil</translation>
    </message>
    <message>
        <source>皆既日食</source>
        <translation>Éclipse totale de Soleil</translation>
    </message>
    <message>
        <source>金環皆既日食</source>
        <translation>Éclipse hybride de Soleil</translation>
    </message>
    <message>
        <source>ここからは見えない</source>
        <translation>Invisible d&apos;ici</translation>
    </message>
    <message>
        <source>皆既食</source>
        <translation>totale</translation>
    </message>
    <message>
        <source>金環食</source>
        <translation>annulaire</translation>
    </message>
    <message>
        <source>部分食</source>
        <translation>partielle</translation>
    </message>
    <message>
        <source>ここから：%1 %2%、%3〜%4</source>
        <extracomment>%1 the kind of solar eclipse seen from the place, %2 the part of the Sun&apos;s disc covered at most in per cent, %3 and %4 the local times of first and last contact</extracomment>
        <translation>D&apos;ici : %1, %2 %, %3–%4</translation>
    </message>
</context>
<context>
    <name>MoonDetailsWindow</name>
    <message>
        <source>月の情報</source>
        <translation>Infos sur la Lune</translation>
    </message>
    <message>
        <source>月齢</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>月相</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>輝面比</source>
        <translation>Éclairée</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>MoonPhase</name>
    <message>
        <source>新月</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>上弦前の月</source>
        <translation>Premier croissant</translation>
    </message>
    <message>
        <source>上弦の月</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <source>満月前の月</source>
        <translation>Gibbeuse croissante</translation>
    </message>
    <message>
        <source>満月</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>満月後の月</source>
        <translation>Gibbeuse décroissante</translation>
    </message>
    <message>
        <source>下弦の月</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <source>下弦後の月</source>
        <translation>Dernier croissant</translation>
    </message>
</context>
<context>
    <name>MoonWindow</name>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>Impossible d&apos;enregistrer les réglages.</translation>
    </message>
    <message>
        <source>月齢 </source>
        <translation>Âge de la Lune </translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <extracomment>%1 the phase&apos;s name, %2 the lit part in whole per cent.</extracomment>
        <translation>%1, éclairée à %2 %</translation>
    </message>
    <message>
        <source>%1 %2（%3）</source>
        <extracomment>%1 the principal phase, %2 its local date and time, %3 how long until it.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>月、月齢 %1日、%2、輝面 %3%</source>
        <extracomment>What a screen reader says for the gadget: %1 the age in days, %2 the phase&apos;s name, %3 the lit part in whole per cent.</extracomment>
        <translation>Lune, âge %1 jours, %2, éclairée à %3 %</translation>
    </message>
    <message>
        <source>オプション(&amp;O)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>月の情報(&amp;I)...</source>
        <translation>&amp;Infos sur la Lune...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>&amp;Aide...</translation>
    </message>
    <message>
        <source>スタートアップに登録(&amp;R)</source>
        <translation>&amp;Démarrer à la connexion</translation>
    </message>
    <message>
        <source>スタートアップの解除(&amp;D)</source>
        <translation>Ne &amp;pas démarrer à la connexion</translation>
    </message>
    <message>
        <source>Qorvaについて(&amp;A)...</source>
        <translation>&amp;À propos de Qorva...</translation>
    </message>
    <message>
        <source>南半球から見る(&amp;S)</source>
        <translation>Vue de l&apos;hémisphère &amp;sud</translation>
    </message>
    <message>
        <source>見たままの向き(&amp;V)</source>
        <translation>Orientation &amp;vue d&apos;ici</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Qorva を終了します</source>
        <translation>Qorva va se fermer.</translation>
    </message>
    <message>
        <source>Qorva のデータファイルではありません</source>
        <translation>Ce n&apos;est pas un fichier de données de Qorva.</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation>Le fichier d&apos;aide est introuvable.</translation>
    </message>
    <message>
        <source>ヘルプファイルを開けませんでした。</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide.</translation>
    </message>
    <message>
        <source>コンピュータ起動時にQorvaを自動起動するようにしますか？</source>
        <translation>Démarrer Qorva automatiquement à la connexion ?</translation>
    </message>
    <message>
        <source>スタートアップに登録できませんでした。</source>
        <translation>Impossible de faire démarrer Qorva à la connexion.</translation>
    </message>
    <message>
        <source>コンピュータ起動時のQorvaの自動起動を削除しますか？</source>
        <translation>Ne plus démarrer Qorva automatiquement à la connexion ?</translation>
    </message>
    <message>
        <source>Qorva Version %1</source>
        <extracomment>%1 the version number.</extracomment>
        <translation>Qorva version %1</translation>
    </message>
    <message>
        <source>場所(&amp;P)...</source>
        <translation>&amp;Lieu...</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>満月(&amp;F)</source>
        <translation>&amp;Pleine lune</translation>
    </message>
    <message>
        <source>新月(&amp;N)</source>
        <translation>&amp;Nouvelle lune</translation>
    </message>
    <message>
        <source>上弦と下弦(&amp;Q)</source>
        <translation>Premier et dernier &amp;quartier</translation>
    </message>
    <message>
        <source>スーパームーン(&amp;S)</source>
        <translation>&amp;Superlune</translation>
    </message>
    <message>
        <source>この場所から見える月食(&amp;E)</source>
        <translation>&amp;Éclipse de Lune visible ici</translation>
    </message>
    <message>
        <source>月の出(&amp;R)</source>
        <translation>&amp;Lever de la Lune</translation>
    </message>
    <message>
        <source>1時間後に%1が始まります</source>
        <translation>%1 commence dans une heure</translation>
    </message>
    <message>
        <source>月の出</source>
        <translation>Lever de la Lune</translation>
    </message>
    <message>
        <source>%1から昇ります</source>
        <translation>Se lève direction %1</translation>
    </message>
    <message>
        <source>お知らせ(&amp;N)</source>
        <translation>&amp;Notifications</translation>
    </message>
    <message>
        <source>カレンダーに書き出す(&amp;C)...</source>
        <translation>Exporter vers un &amp;calendrier...</translation>
    </message>
    <message>
        <source>カレンダーに書き出す</source>
        <translation>Exporter vers un calendrier</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>カレンダーを書き出せませんでした。</source>
        <translation>Impossible d&apos;écrire le calendrier.</translation>
    </message>
    <message>
        <source>この場所から見える日食(&amp;O)</source>
        <translation>Éclipse de S&amp;oleil visible ici</translation>
    </message>
    <message>
        <source>1時間後にこの場所で日食が始まります</source>
        <translation>Une éclipse de Soleil commence ici dans une heure</translation>
    </message>
    <message>
        <source>この場所で日食が始まります</source>
        <translation>Une éclipse de Soleil commence ici</translation>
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
        <translation>Réglages</translation>
    </message>
    <message>
        <source>フォント名:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>月齢を表示する(&amp;A)</source>
        <translation>Afficher l&apos;â&amp;ge de la Lune</translation>
    </message>
    <message>
        <source>高さ(&amp;H):</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>最前面表示を行う(&amp;T)</source>
        <translation>Toujours au &amp;premier plan</translation>
    </message>
    <message>
        <source>背景(&amp;W)</source>
        <translation>&amp;Fond :</translation>
    </message>
    <message>
        <source>文字(&amp;X)</source>
        <translation>Te&amp;xte :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>PlaceDialog</name>
    <message>
        <source>場所</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>絞り込み(&amp;F):</source>
        <translation>&amp;Filtrer :</translation>
    </message>
    <message>
        <source>場所の一覧(&amp;L):</source>
        <translation>&amp;Lieux :</translation>
    </message>
    <message>
        <source>タイムゾーンの表 %1 を読めないため、一覧は空です。</source>
        <translation>La liste est vide : la table des fuseaux horaires %1 est illisible.</translation>
    </message>
    <message>
        <source>緯度(&amp;A):</source>
        <translation>L&amp;atitude :</translation>
    </message>
    <message>
        <source>経度(&amp;G):</source>
        <translation>Lon&amp;gitude :</translation>
    </message>
    <message>
        <source>度で、北緯と東経は正、南緯と西経は負の数。両方空ならタイムゾーンの場所。</source>
        <translation>Degrés : nord et est positifs, sud et ouest négatifs. Les deux vides : le lieu du fuseau horaire.</translation>
    </message>
    <message>
        <source>タイムゾーンの場所(&amp;T)</source>
        <translation>Du fuseau &amp;horaire</translation>
    </message>
    <message>
        <source>%1 の都市の場所（概略）</source>
        <translation>La ville de %1 (approximatif)</translation>
    </message>
    <message>
        <source>システムのタイムゾーンが決まっていないため、その場所は分かりません。</source>
        <translation>Le système n&apos;indique aucun fuseau horaire : aucun lieu à en tirer.</translation>
    </message>
    <message>
        <source>タイムゾーン %1 には都市がないため、その場所は分かりません。</source>
        <translation>Le fuseau horaire %1 n&apos;a pas de ville : aucun lieu à en tirer.</translation>
    </message>
    <message>
        <source>数として読めません（小数点は「%1」）</source>
        <translation>Pas un nombre (le séparateur décimal est « %1 »)</translation>
    </message>
    <message>
        <source>緯度は %1〜%2 です</source>
        <translation>La latitude doit être comprise entre %1 et %2</translation>
    </message>
    <message>
        <source>経度は %1〜%2 です</source>
        <translation>La longitude doit être comprise entre %1 et %2</translation>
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
        <translation>Saisissez aussi la latitude, ou laissez les deux vides</translation>
    </message>
    <message>
        <source>経度も入れるか、両方を空にしてください</source>
        <translation>Saisissez aussi la longitude, ou laissez les deux vides</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>月の満ち欠けと月齢を表示します</source>
        <translation>Affiche la phase et l&apos;âge de la Lune</translation>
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
        <translation>levée, %1° %2</translation>
    </message>
    <message>
        <source>地平線の下</source>
        <translation>sous l&apos;horizon</translation>
    </message>
    <message>
        <source>（タイムゾーンからの推定）</source>
        <translation> (estimé d&apos;après le fuseau horaire)</translation>
    </message>
    <message>
        <source>月の出 %1</source>
        <translation>Lever %1</translation>
    </message>
    <message>
        <source>南中 %1</source>
        <translation>Passage au méridien %1</translation>
    </message>
    <message>
        <source>月の入り %1</source>
        <translation>Coucher %1</translation>
    </message>
    <message>
        <source>一日中出ている</source>
        <translation>Levée toute la journée</translation>
    </message>
    <message>
        <source>一日中地平線の下</source>
        <translation>Sous l&apos;horizon toute la journée</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>月の絵: %1、輝面比%2%</source>
        <translation>Image de la Lune : %1, éclairée à %2 %</translation>
    </message>
    <message>
        <source>、この場所から見た向き</source>
        <translation>, orientée comme vue d&apos;ici</translation>
    </message>
    <message>
        <source>、南半球から見た向き</source>
        <translation>, vue de l&apos;hémisphère sud</translation>
    </message>
    <message>
        <source>この場所から見た月</source>
        <translation>La Lune depuis votre lieu</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>明日</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>現在</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>月の出と月の入り、月の位置は、メニューの「場所...」で場所を決めると出ます。</source>
        <translation>Le lever, le coucher et la position de la Lune s&apos;affichent ici dès que vous indiquez votre lieu avec « Lieu... » dans le menu.</translation>
    </message>
</context>
<context>
    <name>SolarEclipse</name>
    <message>
        <source>皆既日食</source>
        <translation>Éclipse totale de Soleil</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>Éclipse annulaire de Soleil</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>Éclipse partielle de Soleil</translation>
    </message>
    <message>
        <source>%1、太陽の%2%が隠れる</source>
        <extracomment>%1 the kind of eclipse seen, %2 the part of the Sun&apos;s disc covered at most, in per cent</extracomment>
        <translation>%1, %2 % du Soleil caché</translation>
    </message>
    <message>
        <source>始め %1（太陽の高度 %2°）</source>
        <extracomment>%1 the first contact&apos;s time, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>début %1 (Soleil à %2°)</translation>
    </message>
    <message>
        <source>皆既 %1〜%2</source>
        <extracomment>%1 and %2 the times the Moon covers the whole Sun from and to</extracomment>
        <translation>totalité %1–%2</translation>
    </message>
    <message>
        <source>金環 %1〜%2</source>
        <translation>phase annulaire %1–%2</translation>
    </message>
    <message>
        <source>最大 %1（%2°）</source>
        <extracomment>%1 the time of the greatest eclipse seen, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>maximum %1 (%2°)</translation>
    </message>
    <message>
        <source>終わり %1（%2°）</source>
        <extracomment>%1 the last contact&apos;s time, %2 the Sun&apos;s altitude then in degrees</extracomment>
        <translation>fin %1 (%2°)</translation>
    </message>
    <message>
        <source>日出帯食</source>
        <translation>au lever du Soleil</translation>
    </message>
    <message>
        <source>日没帯食</source>
        <translation>au coucher du Soleil</translation>
    </message>
    <message>
        <source>：</source>
        <extracomment>between the kind and the stages of a solar eclipse seen</extracomment>
        <translation> : </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>太陽を直接見ないこと。必ず日食グラスなど専用のフィルターを使う。</source>
        <translation>Ne regardez jamais le Soleil sans lunettes d&apos;éclipse ou filtre solaire adaptés.</translation>
    </message>
</context>
</TS>
