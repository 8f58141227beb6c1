<?xml version="1.0" encoding="utf-8"?>

<!--
SPDX-FileCopyrightText: 2026 Dorez Vorn developers

SPDX-License-Identifier: GPL-3.0-or-later
-->

<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>DorezVorn</name>
    <message>
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>יעד יומי</translation>
    </message>
    <message>
        <source>Dorez Vorn</source>
        <translation>Dorez Vorn</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Health data is unavailable on this device.</source>
        <translation>נתוני בריאות אינם זמינים במכשיר זה.</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>יעד</translation>
    </message>
    <message>
        <source>Health Access</source>
        <translation>גישה לבריאות</translation>
    </message>
    <message>
        <source>“Dorez Vorn” would like to read the data below. You can change this later in Settings.</source>
        <translation>״Dorez Vorn״ מבקשת לקרוא את הנתונים שלהלן. אפשר לשנות זאת מאוחר יותר בהגדרות.</translation>
    </message>
    <message>
        <source>Turn On All</source>
        <translation>הפעל הכול</translation>
    </message>
    <message>
        <source>Allow “Dorez Vorn” to read</source>
        <translation>לאפשר ל״Dorez Vorn״ לקרוא</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>אל תאפשר</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>אפשר</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>אין נתונים</translation>
    </message>
    <message>
        <source>Start walking to see your chart here.</source>
        <translation>התחל ללכת כדי לראות כאן את התרשים שלך.</translation>
    </message>
    <message>
        <source>Imperial system (miles / inches)</source>
        <translation>שיטה אימפריאלית (מיילים / אינצ׳ים)</translation>
    </message>
    <message>
        <source>Metric (km / cm)</source>
        <translation>מטרי (ק״מ / ס״מ)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>קל</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>מומלץ</translation>
    </message>
    <message>
        <source>High</source>
        <translation>גבוה</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתח</translation>
    </message>
    <message>
        <source>Notification benefits of walking</source>
        <translation>כמה צעדים כבר עושים לך טוב – צא להליכה!</translation>
    </message>
    <message>
        <source>Almost halfway through</source>
        <translation>כמעט באמצע הדרך</translation>
    </message>
    <message>
        <source>Half is done</source>
        <translation>חצי מהדרך מאחוריך</translation>
    </message>
    <message>
        <source>Notification finish line</source>
        <translation>קו הסיום באופק – המשך כך!</translation>
    </message>
    <message>
        <source>Notification close to the goal</source>
        <translation>עוד כמה צעדים ליעד שלך!</translation>
    </message>
    <message>
        <source>You achieved your goal</source>
        <translation>השגת את היעד שלך</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>יחידות</translation>
    </message>
    <message>
        <source>Sync health data</source>
        <translation>סנכרון נתוני בריאות</translation>
    </message>
    <message>
        <source>Haptics</source>
        <translation>משוב הפטי</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>התראות</translation>
    </message>
    <message>
        <source>steps per day</source>
        <translation>צעדים ביום</translation>
    </message>
    <message numerus="yes">
        <source>%n steps out of %1</source>
        <translation>
            <numerusform>צעד אחד מתוך %1</numerusform>
            <numerusform>%n צעדים מתוך %1</numerusform>
        </translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>קק״ל</translation>
    </message>
    <message>
        <source>km</source>
        <translation>ק״מ</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>מייל</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>קלוריות</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>מרחק</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>ברוכים הבאים ל־%1</translation>
    </message>
    <message>
        <source>Your steps, your daily goal and your progress, at a glance.</source>
        <translation>הצעדים שלך, היעד היומי וההתקדמות שלך – במבט אחד.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>המשך</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>צעדים</translation>
    </message>
    <message>
        <source>Walking + Running Distance</source>
        <translation>מרחק הליכה וריצה</translation>
    </message>
    <message>
        <source>Active Energy</source>
        <translation>אנרגיה פעילה</translation>
    </message>
    <message>
        <source>Health Data Access Needed</source>
        <translation>נדרשת גישה לנתוני בריאות</translation>
    </message>
    <message>
        <source>We need to access your steps count in order to provide you the best experience possible.</source>
        <translation>אנחנו צריכים גישה למספר הצעדים שלך כדי להעניק לך את החוויה הטובה ביותר.</translation>
    </message>
    <message>
        <source>Tap “Turn On All” and then “Allow” when the next screen is presented 👉</source>
        <translation>הקש על ״הפעל הכול״ ואז על ״אפשר״ כשיוצג המסך הבא 👈</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>המשך</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Motion &amp; Fitness Needed</source>
        <translation>נדרשת גישה לתנועה וכושר</translation>
    </message>
    <message>
        <source>This feature requires motion and fitness data.</source>
        <translation>תכונה זו דורשת נתוני תנועה וכושר.</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>צעדים</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>יום</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>שבוע</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>חודש</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>שנה</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>תקופה</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 אחוז</translation>
    </message>
    <message>
        <source>How am I doing this week?</source>
        <translation>איך עובר עליי השבוע?</translation>
    </message>
    <message>
        <source>What is my streak?</source>
        <translation>מה הרצף שלי?</translation>
    </message>
    <message>
        <source>What was my best day?</source>
        <translation>מה היה היום הכי טוב שלי?</translation>
    </message>
    <message>
        <source>How often did I reach my goal?</source>
        <translation>כמה פעמים הגעתי ליעד שלי?</translation>
    </message>
    <message>
        <source>What is my daily average?</source>
        <translation>מה הממוצע היומי שלי?</translation>
    </message>
    <message numerus="yes">
        <source>%1 steps</source>
        <translation>
            <numerusform>%1 צעד</numerusform>
            <numerusform>%1 צעדים</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 steps so far this week, %2 more than by this time last week.</source>
        <translation>%1 צעדים עד כה השבוע, %2 יותר מאשר עד אותה שעה בשבוע שעבר.</translation>
    </message>
    <message>
        <source>%1 steps so far this week, %2 fewer than by this time last week.</source>
        <translation>%1 צעדים עד כה השבוע, %2 פחות מאשר עד אותה שעה בשבוע שעבר.</translation>
    </message>
    <message>
        <source>%1 steps so far this week, as many as by this time last week.</source>
        <translation>%1 צעדים עד כה השבוע, בדיוק כמו עד אותה שעה בשבוע שעבר.</translation>
    </message>
    <message>
        <source>That is %1 % of your goal for these %2.</source>
        <translation>זה %1 % מהיעד שלך לתקופה הזו (%2).</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>השבוע</translation>
    </message>
    <message>
        <source>Last week, same days</source>
        <translation>שבוע שעבר, אותם ימים</translation>
    </message>
    <message>
        <source>All of last week</source>
        <translation>כל השבוע שעבר</translation>
    </message>
    <message>
        <source>Goal for these days</source>
        <translation>היעד לימים האלה</translation>
    </message>
    <message>
        <source>Days at goal</source>
        <translation>ימים שבהם הושג היעד</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 מתוך %2</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>שבוע שעבר</translation>
    </message>
    <message>
        <source>No streak right now. Reach %1 steps today to start one.</source>
        <translation>אין רצף כרגע. כדי להתחיל רצף, צריך להגיע היום ל-%1 צעדים.</translation>
    </message>
    <message>
        <source>Reach your goal today to make it %1.</source>
        <translation>הגעה ליעד היום תביא את הרצף ל-%1.</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>רצף נוכחי</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>הרצף הארוך ביותר</translation>
    </message>
    <message>
        <source>No steps</source>
        <translation>אין צעדים</translation>
    </message>
    <message>
        <source>Your best day ever was %1 with %2 steps.</source>
        <translation>היום הכי טוב שלך אי פעם היה %1, עם %2 צעדים.</translation>
    </message>
    <message>
        <source>No steps yet.</source>
        <translation>עדיין אין צעדים.</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>החודש</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>השנה</translation>
    </message>
    <message>
        <source>Ever</source>
        <translation>אי פעם</translation>
    </message>
    <message>
        <source>You reached your goal of %1 steps on %2 of %3 days this month and on %4 of %5 days this year.</source>
        <translation>הגעת ליעד של %1 צעדים ב-%2 מתוך %3 ימים החודש וב-%4 מתוך %5 ימים השנה.</translation>
    </message>
    <message>
        <source>You walked %1 steps a day in the last 7 days.</source>
        <translation>הלכת %1 צעדים ביום ב-7 הימים האחרונים.</translation>
    </message>
    <message>
        <source>That is %1 % of your goal.</source>
        <translation>זה %1 % מהיעד שלך.</translation>
    </message>
    <message>
        <source>No steps in the last 7 days.</source>
        <translation>אין צעדים ב-7 הימים האחרונים.</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 ימים</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 ימים</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 חודשים</translation>
    </message>
    <message>
        <source>There are no steps in your health data yet.</source>
        <translation>עדיין אין צעדים בנתוני הבריאות שלך.</translation>
    </message>
    <message>
        <source>Vorn AI</source>
        <translation>Vorn AI</translation>
    </message>
    <message>
        <source>Answers are worked out on this device. Nothing leaves it.</source>
        <translation>התשובות מחושבות במכשיר הזה. שום דבר לא יוצא ממנו.</translation>
    </message>
    <message>
        <source>Health data</source>
        <translation>נתוני בריאות</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>גישה</translation>
    </message>
    <message>
        <source>Dorez Vorn may read these types of health data.</source>
        <translation>ל-Dorez Vorn מותר לקרוא את סוגי נתוני הבריאות האלה.</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>עדיין לא התבקש</translation>
    </message>
    <message>
        <source>Denied</source>
        <translation>נדחה</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>מותר</translation>
    </message>
    <message>
        <source>Entered by you</source>
        <translation>הוזן על ידך</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>שעון</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>טלפון</translation>
    </message>
    <message>
        <source>Other app</source>
        <translation>אפליקציה אחרת</translation>
    </message>
    <message>
        <source>Data sources</source>
        <translation>מקורות נתונים</translation>
    </message>
    <message>
        <source>Where sources overlap, only the highest one counts. Move a source to change the order.</source>
        <translation>כשמקורות חופפים, רק העליון מביניהם נספר. אפשר להזיז מקור כדי לשנות את הסדר.</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 הימים האחרונים</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>הזזה למעלה</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>הזזה למטה</translation>
    </message>
    <message>
        <source>Default order</source>
        <translation>סדר ברירת מחדל</translation>
    </message>
    <message>
        <source>No %1 samples yet.</source>
        <translation>עדיין אין מדידות של %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 samples</source>
        <translation>
            <numerusform>%1 מדידה</numerusform>
            <numerusform>%1 מדידות</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>ייבוא</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>בחירת קובץ…</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: הקובץ לא נמצא</translation>
    </message>
    <message>
        <source>%1 records · %2 records/s</source>
        <translation>%1 רשומות · %2 רשומות לשנייה</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <translation>הייבוא בוטל. שום דבר לא השתנה.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>שום דבר לא השתנה.</translation>
    </message>
    <message>
        <source>%1 samples added, %2 already there, %3 records of other types skipped, in %4 s.</source>
        <translation>נוספו %1 מדידות, %2 כבר היו קיימות, %3 רשומות מסוגים אחרים דולגו, תוך %4 שניות.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>System</source>
        <translation>מערכת</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>מראה</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>appearance</comment>
        <translation>בהיר</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>כהה</translation>
    </message>
    <message>
        <source>About Dorez Vorn</source>
        <translation>אודות Dorez Vorn</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>Profile folder</source>
        <translation>תיקיית הפרופיל</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>רישיונות</translation>
    </message>
    <message>
        <source>Comfortaa font</source>
        <translation>הגופן Comfortaa</translation>
    </message>
    <message>
        <source>SIL Open Font License 1.1</source>
        <translation>SIL Open Font License 1.1</translation>
    </message>
    <message>
        <source>Symbols, video and pictures</source>
        <translation>סמלים, וידאו ותמונות</translation>
    </message>
    <message>
        <source>Made for Dorez Vorn and shipped with it</source>
        <translation>נוצרו עבור Dorez Vorn ומופצים יחד איתה</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>יום אחד</numerusform>
            <numerusform>%n ימים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row at or above your goal of %1 steps, since %2.</source>
        <translation>
            <numerusform>יום אחד ביעד של %1 צעדים או מעליו, מאז %2.</numerusform>
            <numerusform>%n ימים ברציפות ביעד של %1 צעדים או מעליו, מאז %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ask Vorn AI</source>
        <translation>לשאול את Vorn AI</translation>
    </message>
    <message>
        <source>Opens the Health data window to give access.</source>
        <translation>פותח את חלון נתוני הבריאות כדי לתת גישה.</translation>
    </message>
    <message>
        <source>The file dialog could not be opened: a part of Qt it needs is not installed. Reinstalling Dorez Vorn brings it back.</source>
        <translation>לא ניתן היה לפתוח את חלון בחירת הקבצים: רכיב של Qt שהוא צריך אינו מותקן. התקנה מחדש של Dorez Vorn תחזיר אותו.</translation>
    </message>
    <message>
        <source>Exports and CSV files (%1)</source>
        <translation>קובצי ייצוא וקובצי CSV (%1)</translation>
    </message>
    <message>
        <source>Import new files from a folder</source>
        <translation>ייבוא קבצים חדשים מתיקייה</translation>
    </message>
    <message>
        <source>While the app runs, files that appear or change in the folder (one your phone syncs into) are imported, and a notification says what was added.</source>
        <translation>כל עוד האפליקציה פועלת, קבצים שמופיעים או משתנים בתיקייה (תיקייה שהטלפון שלך מסנכרן אליה) מיובאים, והתראה מספרת מה נוסף.</translation>
    </message>
    <message>
        <source>Stop Watching the Folder</source>
        <translation>הפסקת המעקב אחר התיקייה</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>מייבא את %1…</translation>
    </message>
    <message>
        <source>Importing %1… %2 %</source>
        <translation>מייבא את %1… %2%</translation>
    </message>
    <message>
        <source>New health data imported</source>
        <translation>נתוני בריאות חדשים יובאו</translation>
    </message>
    <message>
        <source>%1: %2 new samples</source>
        <translation>%1: %2 מדידות חדשות</translation>
    </message>
    <message>
        <source>A file could not be imported</source>
        <translation>לא ניתן היה לייבא קובץ</translation>
    </message>
    <message>
        <source>A New Health Store Was Started</source>
        <translation>נוצר מאגר חדש לנתוני בריאות</translation>
    </message>
    <message>
        <source>Your Health Data Cannot Be Read</source>
        <translation>לא ניתן לקרוא את נתוני הבריאות שלך</translation>
    </message>
    <message>
        <source>The damaged health store was kept and moved to %1. The new store is empty until health data is added or imported.</source>
        <translation>מאגר הבריאות הפגום נשמר והועבר אל %1. המאגר החדש ריק עד שיתווספו או ייובאו נתוני בריאות.</translation>
    </message>
    <message>
        <source>The health store %1 is damaged, so Dorez Vorn cannot show your steps. Starting a new store keeps the damaged file: it is moved aside, with the date in its name.</source>
        <translation>מאגר הבריאות %1 פגום, ולכן אי אפשר להציג את הצעדים שלך ב-Dorez Vorn. פתיחת מאגר חדש שומרת את הקובץ הפגום: הוא מועבר הצידה, עם התאריך בשמו.</translation>
    </message>
    <message>
        <source>The damaged file could not be moved. Check that its folder can be written to.</source>
        <translation>לא ניתן היה להעביר את הקובץ הפגום. בדקו שאפשר לכתוב לתיקייה שלו.</translation>
    </message>
    <message>
        <source>Start a New Store</source>
        <translation>פתיחת מאגר חדש</translation>
    </message>
    <message>
        <source>Gadgetbridge database</source>
        <translation>מסד נתונים של Gadgetbridge</translation>
    </message>
    <message>
        <source>Health Connect export</source>
        <translation>ייצוא של Health Connect</translation>
    </message>
    <message>
        <source>Health app export</source>
        <translation>ייצוא של אפליקציית בריאות</translation>
    </message>
    <message>
        <source>CSV samples</source>
        <translation>מדידות CSV</translation>
    </message>
    <message>
        <source>Samsung Health export</source>
        <translation>ייצוא של Samsung Health</translation>
    </message>
    <message>
        <source>Fitbit export</source>
        <translation>ייצוא של Fitbit</translation>
    </message>
    <message>
        <source>Import an export of a health app, a watch, a wearable&apos;s companion app, Android, Google, Fitbit or Samsung Health (a zip, a database, a FIT or a CSV file). What is already in the store is not added again.</source>
        <translation>ייבא ייצוא של אפליקציית בריאות, של שעון, של אפליקציה נלווית לשעון או לצמיד, של Android, של Google, של Fitbit או של Samsung Health (קובץ zip, מסד נתונים, קובץ FIT או CSV). מה שכבר שמור לא יתווסף שוב.</translation>
    </message>
</context>
</TS>
