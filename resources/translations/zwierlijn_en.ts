<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="nl_NL">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Zwierlijn</source>
        <translation>Zwierlijn</translation>
    </message>
    <message>
        <source>Version 3.1</source>
        <translation>Version 3.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pictogram van het programma</source>
        <translation>The program&apos;s icon</translation>
    </message>
    <message>
        <source>Een fakkel met een rode en gele vlam voor grijze gebouwen.</source>
        <translation>A torch with a red and yellow flame in front of grey buildings.</translation>
    </message>
</context>
<context>
    <name>BaanForm</name>
    <message>
        <source>Zwierlijn</source>
        <translation>Zwierlijn</translation>
    </message>
    <message>
        <source>Vul hier de coordinaten in (ENTER) </source>
        <translation>Type the coordinates here, then press ENTER </translation>
    </message>
    <message>
        <source>De gekozen coordinaten zijn: </source>
        <translation>The chosen coordinates are: </translation>
    </message>
    <message>
        <source>Druk op de knop om te beginnen of het volgende </source>
        <translation>Press the button to start, or to draw the next </translation>
    </message>
    <message>
        <source>(of klik met de muis) </source>
        <translation>(or click with the mouse) </translation>
    </message>
    <message>
        <source>Aantal iteraties: </source>
        <translation>Iterations: </translation>
    </message>
    <message>
        <source>Actuele coordinaten: </source>
        <translation>Current coordinates: </translation>
    </message>
    <message>
        <source>punt te tekenen: </source>
        <translation>point: </translation>
    </message>
    <message>
        <source>Kies punten op de cirkel met r = 1 en ß =</source>
        <translation>Choose points on the circle with r = 1 and β =</translation>
    </message>
    <message>
        <source>of vul in ß = </source>
        <translation>or enter β = </translation>
    </message>
    <message>
        <source>(ENTER)</source>
        <translation>(ENTER)</translation>
    </message>
    <message>
        <source>Teken</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Welke waarden kies je voor  c=a+bi ? </source>
        <translation>Choose c = a + bi: </translation>
    </message>
    <message>
        <source>Reset a en b</source>
        <translation>Reset a and b</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Bestand</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Toelichting</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Grensveld</source>
        <translation>Grensveld</translation>
    </message>
    <message>
        <source>Kaart van c</source>
        <translation>Map of c</translation>
    </message>
    <message>
        <source>Tekening opslaan…</source>
        <translation>Save drawing…</translation>
    </message>
    <message>
        <source>Tekening kopiëren</source>
        <translation>Copy drawing</translation>
    </message>
    <message>
        <source>Tekening afdrukken…</source>
        <translation>Print drawing…</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Afsluiten</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Tekening van de baan</source>
        <translation>Drawing of the orbit</translation>
    </message>
    <message>
        <source>De pijltjestoetsen verschuiven het kruis een pixel, met Shift tien pixels; Enter of spatie kiest het punt onder het kruis als beginpunt.</source>
        <translation>The arrow keys move the cross by one pixel, with Shift by ten pixels; Enter or Space chooses the point under the cross as the starting point.</translation>
    </message>
    <message>
        <source>Sessie opslaan…</source>
        <translation>Save session…</translation>
    </message>
    <message>
        <source>Sessie openen…</source>
        <translation>Open session…</translation>
    </message>
    <message>
        <source>Sessie kopiëren als tekst</source>
        <translation>Copy session as text</translation>
    </message>
    <message>
        <source>Sessie plakken</source>
        <translation>Paste session</translation>
    </message>
    <message>
        <source>Lessen</source>
        <translation>Lessons</translation>
    </message>
    <message>
        <source>Ook met minder cijfers</source>
        <translation>Also with fewer digits</translation>
    </message>
    <message>
        <source>Teken onder de baan dezelfde baan, gerekend met minder cijfers: double (paars) en single (oranje). Sneltoets: Alt+M</source>
        <translation>Draw beneath the orbit the same orbit, computed with fewer digits: double (purple) and single (orange). Shortcut: Alt+M</translation>
    </message>
</context>
<context>
    <name>Beschrijving</name>
    <message>
        <source>geen</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>1 keer</source>
        <translation>once</translation>
    </message>
    <message>
        <source>%1 keer</source>
        <translation>%1 times</translation>
    </message>
    <message>
        <source>1 stap</source>
        <translation>1 step</translation>
    </message>
    <message>
        <source>%1 stappen</source>
        <translation>%1 steps</translation>
    </message>
    <message>
        <source>Ingezoomd door te klikken op de pixels %1: %2 ingezoomd, vergrotingsfactor %3, centrum %4, breedte %5, hoogte %6.</source>
        <translation>Zoomed in %2 by clicking on the picture at %1: magnification %3, centre %4, width %5, height %6.</translation>
    </message>
    <message>
        <source>Grensveld zonder beeld</source>
        <translation>Grensveld without a picture</translation>
    </message>
    <message>
        <source>Het grensveld van %1 zonder beeld: het kader, de assen en de eenheidscirkel van het vlak %2.</source>
        <translation>The boundary picture of %1 with nothing drawn yet: the frame, the axes and the unit circle of the plane %2.</translation>
    </message>
    <message>
        <source>%1: het vlak %2</source>
        <translation>%1: the plane %2</translation>
    </message>
    <message>
        <source>grensveld zonder beeld</source>
        <translation>grensveld without a picture</translation>
    </message>
    <message>
        <source>Grensveld voor c = %1</source>
        <translation>Grensveld for c = %1</translation>
    </message>
    <message>
        <source>Grensveld voor c = %1 (onvolledig)</source>
        <translation>Grensveld for c = %1 (incomplete)</translation>
    </message>
    <message>
        <source>grensveld %1</source>
        <translation>grensveld %1</translation>
    </message>
    <message>
        <source>grensveld %1 onvolledig</source>
        <translation>grensveld %1 incomplete</translation>
    </message>
    <message>
        <source>Grensveld voor c = %1, %2 ingezoomd</source>
        <translation>Grensveld for c = %1, zoomed in %2</translation>
    </message>
    <message>
        <source>Grensveld voor c = %1, %2 ingezoomd (onvolledig)</source>
        <translation>Grensveld for c = %1, zoomed in %2 (incomplete)</translation>
    </message>
    <message>
        <source>grensveld %1 zoom %2</source>
        <translation>grensveld %1 zoom %2</translation>
    </message>
    <message>
        <source>grensveld %1 zoom %2 onvolledig</source>
        <translation>grensveld %1 zoom %2 incomplete</translation>
    </message>
    <message>
        <source>Het grensveld van %1 voor c = %2.</source>
        <translation>The boundary picture of %1 for c = %2.</translation>
    </message>
    <message>
        <source>Elk punt van het beeld is het beginpunt van een baan: rood als de baan naar oneindig gaat, blauw als de baan eindigt in een punt, geel als geen van beide.</source>
        <translation>Every point of the picture is the starting point of an orbit: red if the orbit escapes to infinity, blue if it comes to rest at a point, yellow if neither.</translation>
    </message>
    <message>
        <source>Het beeld toont het vlak %1.</source>
        <translation>The picture shows the plane %1.</translation>
    </message>
    <message>
        <source>Het beeld is onvolledig: de berekening stopte met &quot;Floating point overflow&quot;.</source>
        <translation>The picture is incomplete: the calculation stopped with &quot;Floating point overflow&quot;.</translation>
    </message>
    <message>
        <source>%1; vergrotingsfactor %2, centrum %3, breedte %4, hoogte %5</source>
        <translation>%1; magnification %2, centre %3, width %4, height %5</translation>
    </message>
    <message>
        <source>Kaart van c, %1 ingezoomd</source>
        <translation>Map of c, zoomed in %1</translation>
    </message>
    <message>
        <source>kaart van c zoom %1</source>
        <translation>map of c zoom %1</translation>
    </message>
    <message>
        <source>Kaart van c</source>
        <translation>Map of c</translation>
    </message>
    <message>
        <source>kaart van c</source>
        <translation>map of c</translation>
    </message>
    <message>
        <source>De kaart van c voor %1: elk punt van het beeld is een c, gekleurd naar de baan van 0: rood als de baan naar oneindig gaat, blauw als de baan eindigt in een punt, geel als geen van beide.</source>
        <translation>The map of c for %1: every point of the picture is a value of c, coloured by what the orbit of 0 does: red if the orbit escapes to infinity, blue if it comes to rest at a point, yellow if neither.</translation>
    </message>
    <message>
        <source>Het beeld toont centrum %1, breedte %2, hoogte %3.</source>
        <translation>The picture has centre %1, width %2 and height %3.</translation>
    </message>
    <message>
        <source>Over de kaart staat de baan van 0 voor %1: de punten verbonden door lijnen, gekleurd naar het stapnummer.</source>
        <translation>Drawn over the map is the orbit of 0 for %1: its points joined by lines, coloured by step number.</translation>
    </message>
    <message>
        <source>%1; centrum %2, breedte %3, hoogte %4</source>
        <translation>%1; centre %2, width %3, height %4</translation>
    </message>
    <message>
        <source>Zwierlijn zonder baan</source>
        <translation>Zwierlijn without an orbit</translation>
    </message>
    <message>
        <source>De baan van een punt onder %1 is nog niet begonnen: het lege tekenvlak %2.</source>
        <translation>The orbit of a point under %1 has not started yet: the empty drawing area %2.</translation>
    </message>
    <message>
        <source>%1: het tekenvlak %2</source>
        <translation>%1: the drawing area %2</translation>
    </message>
    <message>
        <source>zwierlijn zonder baan</source>
        <translation>zwierlijn without an orbit</translation>
    </message>
    <message>
        <source>Zwierlijn voor c = %1 vanaf %2, %3</source>
        <translation>Zwierlijn for c = %1 from %2, %3</translation>
    </message>
    <message>
        <source>De baan van het punt %1 onder %2 voor c = %3: %4, getekend in het tekenvlak %5.</source>
        <translation>The orbit of the point %1 under %2 for c = %3: %4, drawn in the drawing area %5.</translation>
    </message>
    <message>
        <source>Elk punt is met een lijn verbonden met het punt dat erop volgt; het laatst berekende punt is rood.</source>
        <translation>Each point is joined by a line to the point that follows it; the last point calculated is red.</translation>
    </message>
    <message>
        <source>Meer dan %1 stappen bewaart het programma niet.</source>
        <translation>The program keeps no more than %1 steps.</translation>
    </message>
    <message>
        <source>Het laatste punt ligt buiten het grootste tekenvlak %1.</source>
        <translation>The last point lies outside the largest drawing area %1.</translation>
    </message>
    <message>
        <source>%1; tekenvlak %2</source>
        <translation>%1; drawing area %2</translation>
    </message>
    <message>
        <source>zwierlijn %1 %2</source>
        <translation>zwierlijn %1 %2</translation>
    </message>
    <message>
        <source>Onder de baan ligt dezelfde baan, gerekend met minder cijfers.</source>
        <translation>Beneath the orbit lies the same orbit, computed with fewer digits.</translation>
    </message>
</context>
<context>
    <name>Bestandsreden</name>
    <message>
        <source>het bestand of de map bestaat niet</source>
        <translation>the file or folder does not exist</translation>
    </message>
    <message>
        <source>geen toestemming</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>het bestandssysteem is alleen te lezen</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>de schijf is vol</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>de schijfruimte die u mag gebruiken is op</source>
        <translation>your disk quota is full</translation>
    </message>
    <message>
        <source>dit is een map</source>
        <translation>this is a folder</translation>
    </message>
    <message>
        <source>een deel van het pad is geen map</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>de naam is te lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>invoer- of uitvoerfout</source>
        <translation>input/output error</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Bestand</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Zwierlijn</source>
        <translation>Zwierlijn</translation>
    </message>
    <message>
        <source>Grensveld</source>
        <translation>Grensveld</translation>
    </message>
    <message>
        <source>Toelichting</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Kaart van c</source>
        <translation>Map of c</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Afsluiten</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Helptekst</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Sessie opslaan…</source>
        <translation>Save session…</translation>
    </message>
    <message>
        <source>Sessie openen…</source>
        <translation>Open session…</translation>
    </message>
    <message>
        <source>Sessie kopiëren als tekst</source>
        <translation>Copy session as text</translation>
    </message>
    <message>
        <source>Sessie plakken</source>
        <translation>Paste session</translation>
    </message>
    <message>
        <source>Lessen</source>
        <translation>Lessons</translation>
    </message>
</context>
<context>
    <name>Kaart</name>
    <message>
        <source>Grensveld van %1</source>
        <translation>Grensveld for %1</translation>
    </message>
    <message>
        <source>De baan van 0 gaat naar oneindig na 1 stap.</source>
        <translation>The orbit of 0 escapes to infinity after 1 step.</translation>
    </message>
    <message>
        <source>De baan van 0 gaat naar oneindig na %1 stappen.</source>
        <translation>The orbit of 0 escapes to infinity after %1 steps.</translation>
    </message>
    <message>
        <source>De baan van 0 komt tot rust in een punt.</source>
        <translation>The orbit of 0 comes to rest at a point.</translation>
    </message>
    <message>
        <source>De baan van 0 komt in een cyclus van periode %1.</source>
        <translation>The orbit of 0 settles into a cycle of period %1.</translation>
    </message>
    <message>
        <source>De baan van 0 doet geen van beide binnen %1 stappen.</source>
        <translation>Within %1 steps the orbit of 0 does none of these.</translation>
    </message>
    <message>
        <source>De kaart kleurt deze c toch rood: na hoogstens %1 stappen was de baan ver weg.</source>
        <translation>Even so, the map colours this c red: within %1 steps the orbit was already far away.</translation>
    </message>
    <message>
        <source>De kaart kleurt deze c toch blauw: na %1 stappen verschoof de baan per stap nog maar heel weinig.</source>
        <translation>Even so, the map colours this c blue: after %1 steps the orbit was moving only very slightly from step to step.</translation>
    </message>
    <message>
        <source>De kaart kleurt deze c toch geel: na %1 stappen was de baan nog niet weg en nog niet in rust.</source>
        <translation>Even so, the map colours this c yellow: after %1 steps the orbit had neither escaped nor come to rest.</translation>
    </message>
</context>
<context>
    <name>KaartForm</name>
    <message>
        <source>Kaart van c</source>
        <translation>Map of c</translation>
    </message>
    <message>
        <source>Klik een waarde van c aan (of kies met de pijltjestoetsen)</source>
        <translation>Click a value of c (or choose one with the arrow keys)</translation>
    </message>
    <message>
        <source>De pijltjestoetsen verschuiven de gekozen c een pixel, met Shift tien pixels.</source>
        <translation>The arrow keys move the chosen c by one pixel, with Shift by ten pixels.</translation>
    </message>
    <message>
        <source>Klik op de kaart om een waarde van c te kiezen:</source>
        <translation>Click on the map to choose a value of c:</translation>
    </message>
    <message>
        <source>Nog geen c gekozen</source>
        <translation>No c chosen yet</translation>
    </message>
    <message>
        <source>Teken in Grensveld</source>
        <translation>Draw in Grensveld</translation>
    </message>
    <message>
        <source>Teken het grensveld van de gekozen c</source>
        <translation>Draw the boundary picture of the chosen c</translation>
    </message>
    <message>
        <source>Baan van 0 in Zwierlijn</source>
        <translation>Orbit of 0 in Zwierlijn</translation>
    </message>
    <message>
        <source>Volg de baan van 0 voor de gekozen c</source>
        <translation>Follow the orbit of 0 for the chosen c</translation>
    </message>
    <message>
        <source>Elk punt is een waarde van c. Rood: de baan van 0
gaat naar het oneindige; blauw: de baan van 0
&apos;eindigt&apos; in een punt; geel: geen van beide.
Het vierkantje is een aanbevolen waarde.</source>
        <translation>Every point is a value of c. Red: the orbit of 0
escapes to infinity; blue: the orbit of 0
comes to rest at a point; yellow: neither.
Each small square marks a recommended value.</translation>
    </message>
    <message>
        <source>Aanbevolen waarden tonen</source>
        <translation>Show recommended values</translation>
    </message>
    <message>
        <source>Inzoomen</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom 4 keer in rond de gekozen c</source>
        <translation>Zoom in by a factor of 4 around the chosen c</translation>
    </message>
    <message>
        <source>Uitzoomen</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom 4 keer uit rond de gekozen c</source>
        <translation>Zoom out by a factor of 4 around the chosen c</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Terug naar de hele kaart</source>
        <translation>Back to the whole map</translation>
    </message>
    <message>
        <source>Gegevens van de kaart:</source>
        <translation>Map details:</translation>
    </message>
    <message>
        <source>Aantal keer ingezoomd: </source>
        <translation>Times zoomed in: </translation>
    </message>
    <message>
        <source>Vergrotingsfactor: </source>
        <translation>Magnification: </translation>
    </message>
    <message>
        <source>Coordinaten  van het centrum:</source>
        <translation>Coordinates of the centre:</translation>
    </message>
    <message>
        <source>Breedte beeldvenster:</source>
        <translation>Width of the view:</translation>
    </message>
    <message>
        <source>Hoogte beeldvenster:</source>
        <translation>Height of the view:</translation>
    </message>
    <message>
        <source>Baan van 0 tonen</source>
        <translation>Show the orbit of 0</translation>
    </message>
    <message>
        <source>Teken de baan van 0 voor de gekozen c over de kaart</source>
        <translation>Draw the orbit of 0 for the chosen c over the map</translation>
    </message>
    <message>
        <source>Stap 1-4 zwart, 5-16 wit, 17-64 groen, 65-256 paars</source>
        <translation>Steps 1-4 black, 5-16 white, 17-64 green, 65-256 purple</translation>
    </message>
    <message>
        <source>Wat Grensveld tekent voor de c onder de muis, of voor de gekozen c</source>
        <translation>What Grensveld draws for the c under the mouse, or for the chosen c</translation>
    </message>
    <message>
        <source>Grensveld van c, klein</source>
        <translation>Small Grensveld picture for c</translation>
    </message>
    <message>
        <source>Bestand</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Zwierlijn</source>
        <translation>Zwierlijn</translation>
    </message>
    <message>
        <source>Grensveld</source>
        <translation>Grensveld</translation>
    </message>
    <message>
        <source>Toelichting</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Afsluiten</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Sessie opslaan…</source>
        <translation>Save session…</translation>
    </message>
    <message>
        <source>Sessie openen…</source>
        <translation>Open session…</translation>
    </message>
    <message>
        <source>Sessie kopiëren als tekst</source>
        <translation>Copy session as text</translation>
    </message>
    <message>
        <source>Sessie plakken</source>
        <translation>Paste session</translation>
    </message>
    <message>
        <source>Lessen</source>
        <translation>Lessons</translation>
    </message>
</context>
<context>
    <name>Kern</name>
    <message>
        <source>Weet U zeker dat U wilt afsluiten?</source>
        <translation>Are you sure you want to quit?</translation>
    </message>
    <message>
        <source>Vul een geldig getal in!</source>
        <translation>Please enter a valid number.</translation>
    </message>
    <message>
        <source>Vul een geldig getal uit [-2, 2] in!</source>
        <translation>Please enter a number between -2 and 2.</translation>
    </message>
    <message>
        <source>Vul een getal in tussen -360 en +360!</source>
        <translation>Please enter a number between -360 and +360.</translation>
    </message>
    <message>
        <source>Kies a tussen -2 en 2!</source>
        <translation>a must be between -2 and 2.</translation>
    </message>
    <message>
        <source>Kies b tussen -2 en 2!</source>
        <translation>b must be between -2 and 2.</translation>
    </message>
    <message>
        <source>Verder inzoomen kan niet: de rekennauwkeurigheid is bereikt.</source>
        <translation>You cannot zoom in any further: the numbers have reached the limit of their precision.</translation>
    </message>
    <message>
        <source>Kies</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>a=0.15  b=0.6 (stof!  inzoomen!)</source>
        <translation>a=0.15  b=0.6 (dust!  zoom in!)</translation>
    </message>
    <message>
        <source>V2° (wortel 2)</source>
        <translation>V2° (root 2)</translation>
    </message>
    <message>
        <source>Double (16 cijfers, paars): verschijnt zodra de baan begint.</source>
        <translation>Double (16 digits, purple): appears once the orbit starts.</translation>
    </message>
    <message>
        <source>Single (7 cijfers, oranje): verschijnt zodra de baan begint.</source>
        <translation>Single (7 digits, orange): appears once the orbit starts.</translation>
    </message>
    <message>
        <source>Double (16 cijfers, paars): valt nog samen met de exacte baan.</source>
        <translation>Double (16 digits, purple): still coincides with the exact orbit.</translation>
    </message>
    <message>
        <source>Single (7 cijfers, oranje): valt nog samen met de exacte baan.</source>
        <translation>Single (7 digits, orange): still coincides with the exact orbit.</translation>
    </message>
    <message>
        <source>Double (16 cijfers, paars): vanaf stap %1 wijkt de baan met minder cijfers zichtbaar af.</source>
        <translation>Double (16 digits, purple): from step %1 on, the orbit with fewer digits visibly parts from the exact one.</translation>
    </message>
    <message>
        <source>Single (7 cijfers, oranje): vanaf stap %1 wijkt de baan met minder cijfers zichtbaar af.</source>
        <translation>Single (7 digits, orange): from step %1 on, the orbit with fewer digits visibly parts from the exact one.</translation>
    </message>
</context>
<context>
    <name>Les</name>
    <message>
        <source>%1, regel %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>De les in &quot;%1&quot; is niet geladen. %2</source>
        <translation>The lesson in &quot;%1&quot; was not loaded. %2</translation>
    </message>
    <message>
        <source>Het bestand is groter dan %1 bytes; zo groot is geen les.</source>
        <translation>The file is larger than %1 bytes; no lesson is that large.</translation>
    </message>
    <message>
        <source>De les in &quot;%1&quot; is niet geladen: het bestand kan niet worden gelezen (%2).</source>
        <translation>The lesson in &quot;%1&quot; was not loaded: the file cannot be read (%2).</translation>
    </message>
    <message>
        <source>Een andere les heeft al de id &quot;%1&quot;.</source>
        <translation>Another lesson already has the id &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>goed beantwoord</source>
        <translation>answered correctly</translation>
    </message>
    <message>
        <source>Geen lessen</source>
        <translation>No lessons</translation>
    </message>
    <message>
        <source>Er zijn geen lessen gevonden.</source>
        <translation>No lessons were found.</translation>
    </message>
    <message>
        <source>Voor de docent</source>
        <translation>For the teacher</translation>
    </message>
    <message>
        <source>Doel:</source>
        <translation>Goal:</translation>
    </message>
    <message>
        <source>Antwoord:</source>
        <translation>Answer:</translation>
    </message>
    <message>
        <source>Deze vraag heb je al goed beantwoord.</source>
        <translation>You have already answered this question correctly.</translation>
    </message>
    <message>
        <source>Stap %1 van %2, %3 van %4 vragen goed</source>
        <translation>Step %1 of %2, %3 of %4 questions right</translation>
    </message>
    <message>
        <source>Goed!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Nog niet goed.</source>
        <translation>Not right yet.</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Hint:</translation>
    </message>
    <message>
        <source>Werkblad afdrukken</source>
        <translation>Print worksheet</translation>
    </message>
    <message>
        <source>Het werkblad kan niet worden afgedrukt: de printer is niet bereikbaar. Kies een andere printer.</source>
        <translation>The worksheet cannot be printed: the printer cannot be reached. Choose another printer.</translation>
    </message>
    <message>
        <source>Werkblad opslaan als PDF</source>
        <translation>Save worksheet as PDF</translation>
    </message>
    <message>
        <source>PDF-document (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>het bestand kan niet worden geschreven</source>
        <translation>the file cannot be written</translation>
    </message>
    <message>
        <source>Het werkblad is niet opgeslagen: &quot;%1&quot; kan niet worden geschreven (%2). Kies een andere map of een andere naam.</source>
        <translation>The worksheet was not saved: &quot;%1&quot; cannot be written (%2). Choose another folder or another name.</translation>
    </message>
    <message>
        <source>De waarden liggen meer dan %3 lagen diep, op regel %1, kolom %2.</source>
        <translation>The values are nested more than %3 levels deep, at line %1, column %2.</translation>
    </message>
    <message>
        <source>De sleutel &quot;%3&quot; staat twee keer in hetzelfde object, op regel %1, kolom %2.</source>
        <translation>The key &quot;%3&quot; appears twice in the same object, at line %1, column %2.</translation>
    </message>
    <message>
        <source>Hier hoort een object { ... }.</source>
        <translation>An object { ... } belongs here.</translation>
    </message>
    <message>
        <source>De sleutel &quot;%1&quot; ontbreekt.</source>
        <translation>The key &quot;%1&quot; is missing.</translation>
    </message>
    <message>
        <source>Onbekende sleutel &quot;%1&quot;.</source>
        <translation>Unknown key &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Hier hoort een tekst tussen aanhalingstekens.</source>
        <translation>A text in quotation marks belongs here.</translation>
    </message>
    <message>
        <source>Deze tekst is langer dan %1 bytes.</source>
        <translation>This text is longer than %1 bytes.</translation>
    </message>
    <message>
        <source>De Nederlandse tekst is leeg.</source>
        <translation>The Dutch text is empty.</translation>
    </message>
    <message>
        <source>Hier hoort een getal.</source>
        <translation>A number belongs here.</translation>
    </message>
    <message>
        <source>Het getal %1 valt buiten het bereik van de getallen.</source>
        <translation>The number %1 lies outside the range of numbers.</translation>
    </message>
    <message>
        <source>Hier hoort een geheel getal.</source>
        <translation>A whole number belongs here.</translation>
    </message>
    <message>
        <source>Hier hoort een geheel getal van %1 tot en met %2.</source>
        <translation>A whole number from %1 to %2 belongs here.</translation>
    </message>
    <message>
        <source>Hier hoort een lijst [ ... ].</source>
        <translation>A list [ ... ] belongs here.</translation>
    </message>
    <message>
        <source>Hier hoort een lijst van twee getallen.</source>
        <translation>A list of two numbers belongs here.</translation>
    </message>
    <message>
        <source>De marge mag niet negatief zijn.</source>
        <translation>The margin must not be negative.</translation>
    </message>
    <message>
        <source>Een keuzevraag heeft 2 tot en met %1 keuzes.</source>
        <translation>A multiple-choice question has 2 to %1 choices.</translation>
    </message>
    <message>
        <source>Het voorbeeld is zelf geen goed antwoord: de baan van 0 voor deze c heeft geen periode %1.</source>
        <translation>The example is not a right answer itself: the orbit of 0 for this c does not have period %1.</translation>
    </message>
    <message>
        <source>Hier hoort een lijst van twee gehele getallen (kolom, rij).</source>
        <translation>A list of two whole numbers (column, row) belongs here.</translation>
    </message>
    <message>
        <source>Onbekende soort vraag &quot;%1&quot;; een vraag is van de soort &quot;getal&quot;, &quot;keuze&quot;, &quot;kaartpunt&quot; of &quot;grensveldpunt&quot;.</source>
        <translation>Unknown kind of question &quot;%1&quot;; a question is of the kind &quot;getal&quot;, &quot;keuze&quot;, &quot;kaartpunt&quot; or &quot;grensveldpunt&quot;.</translation>
    </message>
    <message>
        <source>Geen Zwierlijn-les: de sleutel &quot;%1&quot; ontbreekt.</source>
        <translation>Not a Zwierlijn lesson: the key &quot;%1&quot; is missing.</translation>
    </message>
    <message>
        <source>Deze les heeft versie %1 en komt van een nieuwer programma; dit programma leest tot en met versie %2.</source>
        <translation>This lesson has version %1 and comes from a newer program; this program reads up to version %2.</translation>
    </message>
    <message>
        <source>De id bestaat uit 1 tot 64 kleine letters, cijfers en streepjes.</source>
        <translation>The id consists of 1 to 64 small letters, digits and dashes.</translation>
    </message>
    <message>
        <source>Een les heeft 1 tot en met %1 stappen.</source>
        <translation>A lesson has 1 to %1 steps.</translation>
    </message>
    <message>
        <source>Typ eerst je antwoord in het vak.</source>
        <translation>First type your answer in the box.</translation>
    </message>
    <message>
        <source>Kies eerst een van de antwoorden.</source>
        <translation>First choose one of the answers.</translation>
    </message>
    <message>
        <source>Klik eerst op de kaart van c om een c te kiezen.</source>
        <translation>First click on the map of c to choose a c.</translation>
    </message>
    <message>
        <source>Klik eerst op een punt van Grensveld, met &quot;Klik toont de baan van het punt&quot; aangevinkt.</source>
        <translation>First click on a point of Grensveld, with &quot;A click shows the point&apos;s orbit&quot; ticked.</translation>
    </message>
    <message>
        <source>%1 (precies)</source>
        <translation>%1 (exactly)</translation>
    </message>
    <message>
        <source>%1, met een marge van %2</source>
        <translation>%1, within a margin of %2</translation>
    </message>
    <message>
        <source>keuze %1: %2</source>
        <translation>choice %1: %2</translation>
    </message>
    <message>
        <source>elke c waarvan de baan van 0 periode %1 heeft</source>
        <translation>any c whose orbit of 0 has period %1</translation>
    </message>
    <message>
        <source>elke c waarvan de baan van 0 tot rust komt op een punt</source>
        <translation>any c whose orbit of 0 comes to rest at a point</translation>
    </message>
    <message>
        <source>, bijvoorbeeld %1</source>
        <translation>, for example %1</translation>
    </message>
    <message>
        <source>elk punt waarvan de baan na precies %1 stappen wegvlucht</source>
        <translation>any point whose orbit escapes after exactly %1 steps</translation>
    </message>
    <message>
        <source>, bijvoorbeeld het pixel in kolom %1, rij %2</source>
        <translation>, for example the pixel in column %1, row %2</translation>
    </message>
    <message>
        <source>Met de antwoorden, voor de docent.</source>
        <translation>With the answers, for the teacher.</translation>
    </message>
    <message>
        <source>Naam:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Klas:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Stap %1: %2</source>
        <translation>Step %1: %2</translation>
    </message>
    <message>
        <source>Vraag:</source>
        <translation>Question:</translation>
    </message>
    <message>
        <source>Voor de docent:</source>
        <translation>For the teacher:</translation>
    </message>
    <message>
        <source>De plaatjes van het werkblad worden getekend…</source>
        <translation>Drawing the worksheet&apos;s pictures…</translation>
    </message>
    <message>
        <source>Het voorbeeld is zelf geen goed antwoord: in het plaatje van deze stap vlucht de baan van dit pixel niet na precies %1 stappen weg.</source>
        <translation>The example is not a right answer itself: in this step&apos;s picture the orbit of this pixel does not escape after exactly %1 steps.</translation>
    </message>
</context>
<context>
    <name>LesForm</name>
    <message>
        <source>Lessen</source>
        <translation>Lessons</translation>
    </message>
    <message>
        <source>Lessen en stappen</source>
        <translation>Lessons and steps</translation>
    </message>
    <message>
        <source>Tekst van de stap</source>
        <translation>Text of the step</translation>
    </message>
    <message>
        <source>Laat zien</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Zet de vensters klaar voor deze stap</source>
        <translation>Sets the windows up for this step</translation>
    </message>
    <message>
        <source>Antwoord:</source>
        <translation>Answer:</translation>
    </message>
    <message>
        <source>Kies een antwoord</source>
        <translation>Choose an answer</translation>
    </message>
    <message>
        <source>Controleer</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Kijk het antwoord na</source>
        <translation>Checks the answer</translation>
    </message>
    <message>
        <source>Vorige</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>De vorige stap</source>
        <translation>The previous step</translation>
    </message>
    <message>
        <source>Volgende</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>De volgende stap</source>
        <translation>The next step</translation>
    </message>
    <message>
        <source>Docent</source>
        <translation>Teacher</translation>
    </message>
    <message>
        <source>Toont de antwoorden en de aantekeningen voor de docent</source>
        <translation>Shows the answers and the notes for the teacher</translation>
    </message>
    <message>
        <source>Bestand</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Werkblad afdrukken…</source>
        <translation>Print worksheet…</translation>
    </message>
    <message>
        <source>Werkblad opslaan als PDF…</source>
        <translation>Save worksheet as PDF…</translation>
    </message>
    <message>
        <source>Werkblad met antwoorden</source>
        <translation>Worksheet with answers</translation>
    </message>
    <message>
        <source>Sessie opslaan…</source>
        <translation>Save session…</translation>
    </message>
    <message>
        <source>Sessie openen…</source>
        <translation>Open session…</translation>
    </message>
    <message>
        <source>Sessie kopiëren als tekst</source>
        <translation>Copy session as text</translation>
    </message>
    <message>
        <source>Sessie plakken</source>
        <translation>Paste session</translation>
    </message>
    <message>
        <source>Zwierlijn</source>
        <translation>Zwierlijn</translation>
    </message>
    <message>
        <source>Grensveld</source>
        <translation>Grensveld</translation>
    </message>
    <message>
        <source>Toelichting</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Kaart van c</source>
        <translation>Map of c</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Afsluiten</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>Omschrijving</name>
    <message>
        <source>één keer</source>
        <translation>once</translation>
    </message>
    <message>
        <source>twee keer</source>
        <translation>twice</translation>
    </message>
    <message>
        <source>drie keer</source>
        <translation>three times</translation>
    </message>
    <message>
        <source>vier keer</source>
        <translation>four times</translation>
    </message>
    <message>
        <source>vijf keer</source>
        <translation>five times</translation>
    </message>
    <message>
        <source>zes keer</source>
        <translation>six times</translation>
    </message>
    <message>
        <source>zeven keer</source>
        <translation>seven times</translation>
    </message>
    <message>
        <source>acht keer</source>
        <translation>eight times</translation>
    </message>
    <message>
        <source>negen keer</source>
        <translation>nine times</translation>
    </message>
    <message>
        <source>tien keer</source>
        <translation>ten times</translation>
    </message>
    <message>
        <source>elf keer</source>
        <translation>eleven times</translation>
    </message>
    <message>
        <source>twaalf keer</source>
        <translation>twelve times</translation>
    </message>
    <message>
        <source>%1 keer</source>
        <translation>%1 times</translation>
    </message>
    <message>
        <source>nog geen beeld: de assen en de eenheidscirkel, kruis op %1</source>
        <translation>no picture yet: the axes and the unit circle, cross at %1</translation>
    </message>
    <message>
        <source>%1, niet ingezoomd, kruis op %2</source>
        <translation>%1, not zoomed in, cross at %2</translation>
    </message>
    <message>
        <source>%1, niet ingezoomd, onvolledig, kruis op %2</source>
        <translation>%1, not zoomed in, incomplete, cross at %2</translation>
    </message>
    <message>
        <source>%1, %2 ingezoomd, centrum %3, kruis op %4</source>
        <translation>%1, zoomed in %2, centre %3, cross at %4</translation>
    </message>
    <message>
        <source>%1, %2 ingezoomd, centrum %3, onvolledig, kruis op %4</source>
        <translation>%1, zoomed in %2, centre %3, incomplete, cross at %4</translation>
    </message>
    <message>
        <source>nog geen baan, schaal %1, kruis op %2</source>
        <translation>no orbit yet, scale %1, cross at %2</translation>
    </message>
    <message>
        <source>1 punt</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 punten</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>baan met %1, laatste punt %2, schaal %3, kruis op %4</source>
        <translation>orbit with %1, last point %2, scale %3, cross at %4</translation>
    </message>
    <message>
        <source>baan met %1, laatste punt %2, schaal %3, de baan is vol, kruis op %4</source>
        <translation>orbit with %1, last point %2, scale %3, the orbit is full, cross at %4</translation>
    </message>
    <message>
        <source>baan met %1, laatste punt %2, schaal %3, het laatste punt ligt buiten het tekenvlak, kruis op %4</source>
        <translation>orbit with %1, last point %2, scale %3, the last point lies outside the drawing area, cross at %4</translation>
    </message>
    <message>
        <source>nog geen c gekozen, kaart %1 ingezoomd</source>
        <translation>no c chosen yet, map zoomed in %1</translation>
    </message>
    <message>
        <source>nog geen c gekozen</source>
        <translation>no c chosen yet</translation>
    </message>
    <message>
        <source>gekozen %1, kaart %2 ingezoomd</source>
        <translation>chosen %1, map zoomed in %2</translation>
    </message>
    <message>
        <source>gekozen %1</source>
        <translation>chosen %1</translation>
    </message>
    <message>
        <source>gekozen %1, buiten beeld, kaart %2 ingezoomd</source>
        <translation>chosen %1, out of view, map zoomed in %2</translation>
    </message>
    <message>
        <source>gekozen %1, buiten beeld</source>
        <translation>chosen %1, out of view</translation>
    </message>
</context>
<context>
    <name>OpeningForm</name>
    <message>
        <source>Het itereren van de functie f(z)=z^2+c</source>
        <translation>Iterating the function f(z)=z^2+c</translation>
    </message>
    <message>
        <source>Het itereren van de functie f(z)=z^2+c </source>
        <translation>Iterating the function f(z)=z^2+c </translation>
    </message>
    <message>
        <source>Voor directe toegang tot het programma &apos;Zwierlijn&apos;, klik hier: </source>
        <translation>To go straight to the program &apos;Zwierlijn&apos;, click here: </translation>
    </message>
    <message>
        <source>Voor directe toegang tot het programma &apos;Grensveld&apos;, klik hier: </source>
        <translation>To go straight to the program &apos;Grensveld&apos;, click here: </translation>
    </message>
    <message>
        <source>Voor een toelichting op wat het programma doet, klik hier:  </source>
        <translation>For an explanation of what the program does, click here:  </translation>
    </message>
    <message>
        <source>Voor een kaart van alle waarden van c, klik hier: </source>
        <translation>For a map of all the values of c, click here: </translation>
    </message>
    <message>
        <source>Toelichting </source>
        <translation>Explanation </translation>
    </message>
    <message>
        <source>Zwierlijn</source>
        <translation>Zwierlijn</translation>
    </message>
    <message>
        <source>Grensveld</source>
        <translation>Grensveld</translation>
    </message>
    <message>
        <source>Kaart van c</source>
        <translation>Map of c</translation>
    </message>
    <message>
        <source>Bestand</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Toelichting</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Afsluiten</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Plaatje van een baan</source>
        <translation>Picture of an orbit</translation>
    </message>
    <message>
        <source>Een klein assenstelsel van -2 tot 2 met de gele eenheidscirkel en een zigzaggende zwarte baan langs rode punten, die bij de oorsprong begint.</source>
        <translation>A small set of axes from -2 to 2 with the yellow unit circle and a black orbit zigzagging through red points, starting at the origin.</translation>
    </message>
    <message>
        <source>Sessie opslaan…</source>
        <translation>Save session…</translation>
    </message>
    <message>
        <source>Sessie openen…</source>
        <translation>Open session…</translation>
    </message>
    <message>
        <source>Sessie kopiëren als tekst</source>
        <translation>Copy session as text</translation>
    </message>
    <message>
        <source>Sessie plakken</source>
        <translation>Paste session</translation>
    </message>
    <message>
        <source>Voor lessen met vragen en opdrachten, klik hier: </source>
        <translation>For lessons with questions and tasks, click here: </translation>
    </message>
    <message>
        <source>Lessen</source>
        <translation>Lessons</translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <source>Filename refers to a directory</source>
        <translation>Filename refers to a directory</translation>
    </message>
</context>
<context>
    <name>RandForm</name>
    <message>
        <source>Grensveld</source>
        <translation>Grensveld</translation>
    </message>
    <message>
        <source>Welke waarden kies je voor  c=a+bi ? (ENTER) </source>
        <translation>Choose c = a + bi, then press ENTER: </translation>
    </message>
    <message>
        <source>Of kies uit de volgende aanbevolen waarden:</source>
        <translation>Or choose one of these recommended values:</translation>
    </message>
    <message>
        <source>Reset a en b</source>
        <translation>Reset a and b</translation>
    </message>
    <message>
        <source>De punten waarvan de baan naar het oneindige gaat 
worden rood gekleurd; de punten waarvan de baan 
&apos;eindigt&apos; in een punt worden blauw gekleurd.
De andere punten worden geel gekleurd.</source>
        <translation>Points whose orbit escapes to infinity are 
coloured red; points whose orbit comes to 
rest at a point are coloured blue.
All other points are coloured yellow.</translation>
    </message>
    <message>
        <source>Teken</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Bereken de kleur van de punten</source>
        <translation>Work out the colour of the points</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Maak scherm schoon</source>
        <translation>Clear the drawing</translation>
    </message>
    <message>
        <source>Klik op de tekening om in te zoomen              </source>
        <translation>Click on the drawing to zoom in              </translation>
    </message>
    <message>
        <source>Gegevens van het getekende beeld:</source>
        <translation>Picture details:</translation>
    </message>
    <message>
        <source>Aantal keer ingezoomd: </source>
        <translation>Times zoomed in: </translation>
    </message>
    <message>
        <source>Vergrotingsfactor: </source>
        <translation>Magnification: </translation>
    </message>
    <message>
        <source>Coordinaten  van het centrum:</source>
        <translation>Coordinates of the centre:</translation>
    </message>
    <message>
        <source>Breedte beeldvenster:</source>
        <translation>Width of the view:</translation>
    </message>
    <message>
        <source>Hoogte beeldvenster:</source>
        <translation>Height of the view:</translation>
    </message>
    <message>
        <source>Klik toont de baan van het punt</source>
        <translation>A click shows the point&apos;s orbit</translation>
    </message>
    <message>
        <source>Een klik op de tekening opent Zwierlijn met de baan van het aangeklikte punt</source>
        <translation>A click on the drawing opens Zwierlijn with the orbit of the point clicked</translation>
    </message>
    <message>
        <source>Bestand</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Zwierlijn</source>
        <translation>Zwierlijn</translation>
    </message>
    <message>
        <source>Toelichting</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Kaart van c</source>
        <translation>Map of c</translation>
    </message>
    <message>
        <source>Tekening opslaan…</source>
        <translation>Save drawing…</translation>
    </message>
    <message>
        <source>Tekening kopiëren</source>
        <translation>Copy drawing</translation>
    </message>
    <message>
        <source>Tekening afdrukken…</source>
        <translation>Print drawing…</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Afsluiten</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Tekening van het grensveld</source>
        <translation>Boundary picture</translation>
    </message>
    <message>
        <source>De pijltjestoetsen verschuiven het kruis een pixel, met Shift tien pixels; Enter of spatie zoomt in rond het kruis.</source>
        <translation>The arrow keys move the cross by one pixel, with Shift by ten pixels; Enter or Space zooms in around the cross.</translation>
    </message>
    <message>
        <source>Uitleg van de kleuren</source>
        <translation>What the colours mean</translation>
    </message>
    <message>
        <source>Sessie opslaan…</source>
        <translation>Save session…</translation>
    </message>
    <message>
        <source>Sessie openen…</source>
        <translation>Open session…</translation>
    </message>
    <message>
        <source>Sessie kopiëren als tekst</source>
        <translation>Copy session as text</translation>
    </message>
    <message>
        <source>Sessie plakken</source>
        <translation>Paste session</translation>
    </message>
    <message>
        <source>Lessen</source>
        <translation>Lessons</translation>
    </message>
</context>
<context>
    <name>Sessie</name>
    <message>
        <source>Geen JSON of beschadigd: er staat nog tekst na het einde, op regel %1, kolom %2.</source>
        <translation>Not JSON, or damaged: there is more text after the end, at line %1, column %2.</translation>
    </message>
    <message>
        <source>Geen JSON of beschadigd: de tekst houdt op midden in een waarde, op regel %1, kolom %2.</source>
        <translation>Not JSON, or damaged: the text stops in the middle of a value, at line %1, column %2.</translation>
    </message>
    <message>
        <source>Geen JSON of beschadigd: onverwacht teken op regel %1, kolom %2.</source>
        <translation>Not JSON, or damaged: unexpected character at line %1, column %2.</translation>
    </message>
    <message>
        <source>Geen sessie: de waarden liggen meer dan %3 lagen diep, op regel %1, kolom %2.</source>
        <translation>Not a session: the values are nested more than %3 deep, at line %1, column %2.</translation>
    </message>
    <message>
        <source>Geen sessie: de sleutel &quot;%3&quot; staat twee keer in hetzelfde object, op regel %1, kolom %2.</source>
        <translation>Not a session: the key &quot;%3&quot; appears twice in the same object, at line %1, column %2.</translation>
    </message>
    <message>
        <source>Geen JSON of beschadigd: een ongeldig getal op regel %1, kolom %2.</source>
        <translation>Not JSON, or damaged: an invalid number at line %1, column %2.</translation>
    </message>
    <message>
        <source>Geen JSON of beschadigd: een ongeldig teken in een tekst, op regel %1, kolom %2.</source>
        <translation>Not JSON, or damaged: an invalid character in a string, at line %1, column %2.</translation>
    </message>
    <message>
        <source>Geen sessie: %1 moet een object zijn.</source>
        <translation>Not a session: %1 must be an object.</translation>
    </message>
    <message>
        <source>Geen volledige sessie: de sleutel &quot;%1&quot; ontbreekt in %2.</source>
        <translation>Not a complete session: the key &quot;%1&quot; is missing in %2.</translation>
    </message>
    <message>
        <source>Onbekende sleutel &quot;%1&quot; in %2.</source>
        <translation>Unknown key &quot;%1&quot; in %2.</translation>
    </message>
    <message>
        <source>Geen sessie: %1 moet een getal zijn.</source>
        <translation>Not a session: %1 must be a number.</translation>
    </message>
    <message>
        <source>Het getal %1 in %2 valt buiten het bereik van de getallen.</source>
        <translation>The number %1 in %2 is beyond the range of numbers.</translation>
    </message>
    <message>
        <source>Geen sessie: %1 moet een geheel getal zijn.</source>
        <translation>Not a session: %1 must be a whole number.</translation>
    </message>
    <message>
        <source>Het getal %1 in %2 valt buiten het bereik van de gehele getallen.</source>
        <translation>The number %1 in %2 is beyond the range of whole numbers.</translation>
    </message>
    <message>
        <source>Geen sessie: %1 moet true of false zijn.</source>
        <translation>Not a session: %1 must be true or false.</translation>
    </message>
    <message>
        <source>Geen sessie: %1 moet een lijst zijn.</source>
        <translation>Not a session: %1 must be a list.</translation>
    </message>
    <message>
        <source>Geen sessie: %1 moet een lijst van twee getallen zijn.</source>
        <translation>Not a session: %1 must be a list of two numbers.</translation>
    </message>
    <message>
        <source>Het zoompad %1 heeft %2 drukken; meer dan %3 worden niet gelezen.</source>
        <translation>The zoom path %1 has %2 presses; more than %3 are not read.</translation>
    </message>
    <message>
        <source>Geen sessie: %1 moet een lijst van twee gehele getallen zijn (kolom, rij).</source>
        <translation>Not a session: %1 must be a list of two whole numbers (column, row).</translation>
    </message>
    <message>
        <source>Geen sessie: zwierlijn moet precies een van &quot;beginpunt&quot;, &quot;hoekkeuze&quot; en &quot;hoek&quot; hebben.</source>
        <translation>Not a session: zwierlijn must have exactly one of &quot;beginpunt&quot;, &quot;hoekkeuze&quot; and &quot;hoek&quot;.</translation>
    </message>
    <message>
        <source>De sessie noemt %1 vensters; meer dan %2 worden niet gelezen.</source>
        <translation>The session names %1 windows; more than %2 are not read.</translation>
    </message>
    <message>
        <source>Geen sessie: %1 moet een tekst zijn.</source>
        <translation>Not a session: %1 must be a string.</translation>
    </message>
    <message>
        <source>Onbekend venster &quot;%1&quot; in %2.</source>
        <translation>Unknown window &quot;%1&quot; in %2.</translation>
    </message>
    <message>
        <source>%1 is geen eindig getal.</source>
        <translation>%1 is not a finite number.</translation>
    </message>
    <message>
        <source>%1 = %2 ligt buiten [%3, %4].</source>
        <translation>%1 = %2 lies outside [%3, %4].</translation>
    </message>
    <message>
        <source>%1 = %2 ligt buiten %3 tot en met %4.</source>
        <translation>%1 = %2 lies outside %3 to %4.</translation>
    </message>
    <message>
        <source>%1 = (%2, %3) ligt niet binnen het kader (kolom %4 tot en met %5, rij %6 tot en met %7).</source>
        <translation>%1 = (%2, %3) does not lie inside the frame (column %4 to %5, row %6 to %7).</translation>
    </message>
    <message>
        <source>Deze sessie heeft versie %1; dit programma leest versie %2.</source>
        <translation>This session has version %1; this program reads version %2.</translation>
    </message>
    <message>
        <source>Het venster &quot;%1&quot; staat twee keer in vensters (%2).</source>
        <translation>The window &quot;%1&quot; appears twice in vensters (%2).</translation>
    </message>
    <message>
        <source>grensveld.zoompad moet leeg zijn zolang grensveld.getekend false is.</source>
        <translation>grensveld.zoompad must be empty while grensveld.getekend is false.</translation>
    </message>
    <message>
        <source>Het bestand is groter dan %1 bytes; zo groot is geen sessie.</source>
        <translation>The file is larger than %1 bytes; no session is that large.</translation>
    </message>
    <message>
        <source>Geen Zwierlijn-sessie: de tekst is geen JSON-object.</source>
        <translation>Not a Zwierlijn session: the text is not a JSON object.</translation>
    </message>
    <message>
        <source>Geen Zwierlijn-sessie: de sleutel &quot;%1&quot; ontbreekt.</source>
        <translation>Not a Zwierlijn session: the key &quot;%1&quot; is missing.</translation>
    </message>
    <message>
        <source>Deze sessie heeft versie %1 en komt van een nieuwer programma; dit programma leest tot en met versie %2.</source>
        <translation>This session has version %1 and comes from a newer program; this program reads up to version %2.</translation>
    </message>
    <message>
        <source>Geen Zwierlijn-sessie: versie %1 bestaat niet.</source>
        <translation>Not a Zwierlijn session: version %1 does not exist.</translation>
    </message>
    <message>
        <source>Geen sessie: kaart heeft &quot;zoompad&quot; of &quot;zoom&quot; met &quot;centrum&quot;, niet beide.</source>
        <translation>Not a session: kaart has &quot;zoompad&quot; or &quot;zoom&quot; with &quot;centrum&quot;, not both.</translation>
    </message>
    <message>
        <source>Geen sessie: in kaart horen &quot;zoom&quot; en &quot;centrum&quot; bij elkaar.</source>
        <translation>Not a session: in kaart, &quot;zoom&quot; and &quot;centrum&quot; go together.</translation>
    </message>
    <message>
        <source>zwierlijn.stappen moet 0 zijn zolang zwierlijn.getekend false is.</source>
        <translation>zwierlijn.stappen must be 0 as long as zwierlijn.getekend is false.</translation>
    </message>
    <message>
        <source>%1 zoomt verder in dan de getallen van het programma kunnen laten zien.</source>
        <translation>%1 zooms in further than the program&apos;s numbers can show.</translation>
    </message>
    <message>
        <source>zwierlijn.stappen = %1, maar deze baan kan na %2 stappen niet verder.</source>
        <translation>zwierlijn.stappen = %1, but this orbit cannot go on after %2 steps.</translation>
    </message>
    <message>
        <source>zwierlijn.stappen = %1, maar stap %2 van deze baan geeft een rekenfout.</source>
        <translation>zwierlijn.stappen = %1, but step %2 of this orbit gives an arithmetic error.</translation>
    </message>
    <message>
        <source>Het veld &quot;%1&quot; van het plaatje is beschadigd.</source>
        <translation>The field &quot;%1&quot; of the picture is damaged.</translation>
    </message>
    <message>
        <source>Geen sessieregel: een sessieregel begint met &quot;%1&quot;.</source>
        <translation>Not a session line: a session line begins with &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Geen sessieregel of beschadigd: het teken &quot;%1&quot; hoort er niet in.</source>
        <translation>Not a session line, or damaged: the character &quot;%1&quot; does not belong in it.</translation>
    </message>
    <message>
        <source>Geen sessieregel of beschadigd: de regel is afgebroken.</source>
        <translation>Not a session line, or damaged: the line is cut off.</translation>
    </message>
    <message>
        <source>Dit plaatje draagt geen sessie: het is niet door Zwierlijn opgeslagen.</source>
        <translation>This picture carries no session: it was not saved by Zwierlijn.</translation>
    </message>
    <message>
        <source>Zwierlijn-sessie (*.zwierlijn)</source>
        <translation>Zwierlijn session (*.zwierlijn)</translation>
    </message>
    <message>
        <source>Sessie opslaan</source>
        <translation>Save session</translation>
    </message>
    <message>
        <source>Sessie openen</source>
        <translation>Open session</translation>
    </message>
    <message>
        <source>Sessies en plaatjes van Zwierlijn (*.zwierlijn *.png)</source>
        <translation>Zwierlijn sessions and pictures (*.zwierlijn *.png)</translation>
    </message>
    <message>
        <source>sessie</source>
        <translation>session</translation>
    </message>
    <message>
        <source>De sessie uit %1 is niet geopend. %2</source>
        <translation>The session from %1 was not opened. %2</translation>
    </message>
    <message>
        <source>De sessie is niet opgeslagen: &quot;%1&quot; kan niet worden geschreven (%2). Kies een andere map of een andere naam.</source>
        <translation>The session was not saved: &quot;%1&quot; cannot be written (%2). Choose another folder or another name.</translation>
    </message>
    <message>
        <source>Het bestand kan niet worden gelezen (%1).</source>
        <translation>The file cannot be read (%1).</translation>
    </message>
    <message>
        <source>Het plaatje is beschadigd.</source>
        <translation>The picture is damaged.</translation>
    </message>
    <message>
        <source>Er staat geen sessie op het klembord. Kopieer eerst een sessieregel (die begint met &quot;zwierlijn:&quot;).</source>
        <translation>There is no session on the clipboard. First copy a session line (one that begins with &quot;zwierlijn:&quot;).</translation>
    </message>
    <message>
        <source>het klembord</source>
        <translation>the clipboard</translation>
    </message>
</context>
<context>
    <name>Taal</name>
    <message>
        <source>Nederlands</source>
        <extracomment>The name of this translation&apos;s language in that language itself (&quot;English&quot;, &quot;Deutsch&quot;), not the name of Dutch: the menu &quot;Taal / Language&quot; lists every language by its own name.</extracomment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Tekening</name>
    <message>
        <source>Tekening opslaan</source>
        <translation>Save drawing</translation>
    </message>
    <message>
        <source>PNG-afbeelding (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Tekening afdrukken</source>
        <translation>Print drawing</translation>
    </message>
    <message>
        <source>De tekening is niet opgeslagen: &quot;%1&quot; kan niet worden geschreven (%2). Kies een andere map of een andere naam.</source>
        <translation>The drawing was not saved: &quot;%1&quot; cannot be written (%2). Choose another folder or another name.</translation>
    </message>
    <message>
        <source>De tekening is niet afgedrukt: &quot;%1&quot; kan niet worden geschreven. Kies een andere map of een andere naam.</source>
        <translation>The drawing was not printed: &quot;%1&quot; cannot be written. Choose another folder or another name.</translation>
    </message>
    <message>
        <source>De tekening is niet afgedrukt: de printer &quot;%1&quot; kan niet worden gebruikt. Kies een andere printer of druk af naar een bestand.</source>
        <translation>The drawing was not printed: the printer &quot;%1&quot; cannot be used. Choose another printer, or print to a file.</translation>
    </message>
</context>
<context>
    <name>ToelichtingForm</name>
    <message>
        <source>Toelichting</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Bestand</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Zwierlijn</source>
        <translation>Zwierlijn</translation>
    </message>
    <message>
        <source>Grensveld</source>
        <translation>Grensveld</translation>
    </message>
    <message>
        <source>Kaart van c</source>
        <translation>Map of c</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Afsluiten</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Sessie opslaan…</source>
        <translation>Save session…</translation>
    </message>
    <message>
        <source>Sessie openen…</source>
        <translation>Open session…</translation>
    </message>
    <message>
        <source>Sessie kopiëren als tekst</source>
        <translation>Copy session as text</translation>
    </message>
    <message>
        <source>Sessie plakken</source>
        <translation>Paste session</translation>
    </message>
    <message>
        <source>Lessen</source>
        <translation>Lessons</translation>
    </message>
</context>
<context>
    <name>Versie</name>
    <message>
        <source>Copyright © het Zwierlijn-project
Licentie GPLv3+: GNU GPL versie 3 of later &lt;https://gnu.org/licenses/gpl.html&gt;.
Dit is vrije software: u mag het wijzigen en verder verspreiden.
Er is GEEN GARANTIE, voor zover de wet dat toestaat.
</source>
        <translation>Copyright © the Zwierlijn project
Licence GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
</context>
<context>
    <name>grensveld</name>
    <message>
        <source>Gebruik: grensveld [--zoom KOLOM,RIJ]... [--info] A B BESTAND
         grensveld --kaart [--zoom KOLOM,RIJ]... [--baan A,B] [--info] BESTAND

Tekent het eerste beeld van het grensveld voor c = A + Bi (600 x 450 pixels binnen het
kader, het vlak [-2, 2] x [-1.5, 1.5]) en zoomt daarna bij elke --zoom in op die pixel van
het beeld, zoals een klik op de tekening in het venster Grensveld. Het bestand toont het
hele tekenvlak van 601 x 451 pixels zoals het venster het daarna laat zien.
</source>
        <translation>Usage: grensveld [--zoom COLUMN,ROW]... [--info] A B FILE
       grensveld --kaart [--zoom COLUMN,ROW]... [--baan A,B] [--info] FILE

Draws the first boundary picture for c = A + Bi (600 x 450 pixels inside the frame,
showing the plane [-2, 2] x [-1.5, 1.5]), then zooms in on the given pixel of the
picture at each --zoom, as a click on the drawing in the Grensveld window does. The
file shows the whole drawing area of 601 x 451 pixels as the window shows it then.
</translation>
    </message>
    <message>
        <source>  --zoom KOLOM,RIJ  zoom 4 keer in rond pixel (KOLOM, RIJ); KOLOM 0 tot en met 600,
                    RIJ 0 tot en met 450 (0,0 is linksboven); mag vaker voorkomen
  --info            schrijf de gegevens van het getekende beeld, een per regel: aantal keer
                    ingezoomd, vergrotingsfactor, coordinaten van het centrum, breedte en
                    hoogte van het beeldvenster
  --kaart           teken de kaart van c (het venster Kaart van c): elke pixel is een c,
                    gekleurd naar de baan van 0; beginbeeld rond -0.5 + 0i, 3.2 breed en
                    2.4 hoog; --zoom kiest de c van die pixel (KOLOM 1 tot en met 599, RIJ 1
                    tot en met 449) en zoomt er 4 keer op in
  --baan A,B        (met --kaart) teken over de kaart de baan van 0 voor c = A + Bi: de
                    punten verbonden door lijnen, gekleurd naar het stapnummer (stap 1-4
                    zwart, 5-16 wit, 17-64 groen, 65-256 paars)
  --help            deze uitleg
  --version         versie en licentie
  --                einde van de opties
</source>
        <translation>  --zoom COLUMN,ROW  zoom in by a factor of 4 around pixel (COLUMN, ROW); COLUMN
                     0 to 600, ROW 0 to 450 (0,0 is the top left); may be given
                     more than once
  --info             print the values of the picture drawn, one per line: times zoomed
                     in, magnification, coordinates of the centre, width and height
                     of the view
  --kaart            draw the map of c (the Map of c window): every pixel is a
                     value of c, coloured by the orbit of 0; the first view is
                     centred on -0.5 + 0i, 3.2 wide and 2.4 high; --zoom chooses
                     the c of that pixel (COLUMN 1 to 599, ROW 1 to 449) and
                     zooms in on it by a factor of 4
  --baan A,B         (with --kaart) draw the orbit of 0 for c = A + Bi over the map:
                     its points joined by lines, coloured by the number of the step
                     (steps 1-4 black, 5-16 white, 17-64 green, 65-256 purple)
  --help             show this help
  --version          show the version and the licence
  --                 end of the options
</translation>
    </message>
    <message>
        <source>A en B zijn getallen met een punt als decimaalteken; negatieve getallen mogen gewoon
(grensveld -0.75 0 beeld.png). BESTAND eindigt op .png (PNG) of .ppm (binaire PPM).
Rood: de baan gaat naar oneindig; blauw: de baan eindigt in een punt; geel: geen van beide.
</source>
        <translation>A and B are numbers with a point as the decimal separator; negative numbers are
fine as they are (grensveld -0.75 0 picture.png). FILE ends in .png (PNG) or .ppm
(binary PPM). Red: the orbit escapes to infinity; blue: the orbit comes to rest
at a point; yellow: neither.
</translation>
    </message>
    <message>
        <source>Afsluitcodes: 0 gelukt; 2 fout argument of bestand niet te schrijven (er blijft dan geen
bestand achter); 3 rekenfout: overloop, deling door nul of ongeldige bewerking, elk met
een eigen melding (&quot;Floating point overflow.&quot;, &quot;Floating point division by zero.&quot;,
&quot;Invalid floating point operation.&quot;); 4 verder inzoomen kan niet.
</source>
        <translation>Exit status: 0 success; 2 a wrong argument, or the file cannot be written (in
which case no file is left behind); 3 an arithmetic error: overflow, division by
zero or an invalid operation, each with a message of its own
(&quot;Floating point overflow.&quot;, &quot;Floating point division by zero.&quot;,
&quot;Invalid floating point operation.&quot;); 4 no further zoom is possible.
</translation>
    </message>
    <message>
        <source>De voorkeuzen van het venster Grensveld (A B):</source>
        <translation>The recommended values of the Grensveld window (A B):</translation>
    </message>
    <message>
        <source>ongeldige --zoom &apos;%1&apos;: verwacht KOLOM,RIJ met KOLOM 0 tot en met 600 en RIJ 0 tot en met 450</source>
        <translation>invalid --zoom &apos;%1&apos;: expected COLUMN,ROW with COLUMN 0 to 600 and ROW 0 to 450</translation>
    </message>
    <message>
        <source>--baan mist A,B</source>
        <translation>--baan is missing A,B</translation>
    </message>
    <message>
        <source>--zoom mist KOLOM,RIJ</source>
        <translation>--zoom is missing COLUMN,ROW</translation>
    </message>
    <message>
        <source>onbekende optie &apos;%1&apos; (zie grensveld --help)</source>
        <translation>unknown option &apos;%1&apos; (see grensveld --help)</translation>
    </message>
    <message>
        <source>%1 van --baan is geen getal: &apos;%2&apos;</source>
        <translation>%1 of --baan is not a number: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is geen getal: &apos;%2&apos;</source>
        <translation>%1 is not a number: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>kan &apos;%1&apos; niet schrijven: %2</source>
        <translation>cannot write &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>BESTAND moet eindigen op .png of .ppm: &apos;%1&apos;</source>
        <translation>FILE must end in .png or .ppm: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>te weinig argumenten: verwacht --kaart BESTAND (zie grensveld --help)</source>
        <translation>too few arguments: expected --kaart FILE (see grensveld --help)</translation>
    </message>
    <message>
        <source>te veel argumenten: verwacht --kaart BESTAND (zie grensveld --help)</source>
        <translation>too many arguments: expected --kaart FILE (see grensveld --help)</translation>
    </message>
    <message>
        <source>ongeldige --zoom &apos;%1,%2&apos;: op de kaart KOLOM 1 tot en met 599 en RIJ 1 tot en met 449</source>
        <translation>invalid --zoom &apos;%1,%2&apos;: on the map COLUMN 1 to 599 and ROW 1 to 449</translation>
    </message>
    <message>
        <source>ongeldige --baan &apos;%1&apos;: verwacht A,B, bijvoorbeeld --baan -0.12,0.75</source>
        <translation>invalid --baan &apos;%1&apos;: expected A,B, for example --baan -0.12,0.75</translation>
    </message>
    <message>
        <source>--baan hoort bij --kaart (zie grensveld --help)</source>
        <translation>--baan works only with --kaart (see grensveld --help)</translation>
    </message>
    <message>
        <source>te weinig argumenten: verwacht A B BESTAND (zie grensveld --help)</source>
        <translation>too few arguments: expected A B FILE (see grensveld --help)</translation>
    </message>
    <message>
        <source>te veel argumenten: verwacht A B BESTAND (zie grensveld --help)</source>
        <translation>too many arguments: expected A B FILE (see grensveld --help)</translation>
    </message>
</context>
<context>
    <name>zwierlijn</name>
    <message>
        <source>Gebruik: zwierlijn [--help | --version | BESTAND]

Zwierlijn laat zien wat er gebeurt als de complexe functie f(z)=z^2+c steeds
opnieuw wordt toegepast. Het programma opent het openingsvenster, met knoppen
naar de vensters Zwierlijn (de baan van een punt, stap voor stap), Grensveld
(het vlak gekleurd naar waar de baan van elk punt heen gaat), Kaart van c (elke
waarde van c gekleurd naar waar de baan van 0 heen gaat), Toelichting (uitleg
bij wat het programma laat zien) en Lessen (lessen met vragen die het programma
nakijkt). In het menu Help staan de vensters Help (hoe Zwierlijn en Grensveld
werken) en About (naam, versie en eigenaar).

  BESTAND    opent een sessie (.zwierlijn) of een plaatje dat Zwierlijn opsloeg
             (.png), zoals Bestand &gt; Sessie openen doet
  --help     deze uitleg
  --version  versie en licentie

Verder neemt zwierlijn geen argumenten; de opties van Qt (zoals -platform en
-style) werken wel. Het decimaalteken volgt de taalinstellingen (LC_NUMERIC).
Plaatjes zonder beeldscherm: grensveld --help. Zie ook zwierlijn(1).
</source>
        <translation>Usage: zwierlijn [--help | --version | FILE]

Zwierlijn shows what happens when the complex function f(z)=z^2+c is applied
again and again. The program starts with its opening window, whose buttons lead
to five windows: Zwierlijn (the orbit of a point, step by step), Grensveld (the
plane coloured by where the orbit of each point goes), Map of c (every value of
c coloured by where the orbit of 0 goes), Explanation (notes on what the
program shows) and Lessons (lessons with questions the program checks). The
Help menu opens the Help window (how Zwierlijn and Grensveld work) and the
About box (name, version and owner).

  FILE       open a session (.zwierlijn) or a picture saved by Zwierlijn (.png),
             as File &gt; Open session does
  --help     show this help
  --version  show the version and the licence

zwierlijn takes no other arguments, but Qt&apos;s own options (such as -platform and
-style) do work. The decimal separator follows the locale (LC_NUMERIC).
For pictures without a display, see grensveld --help. See also zwierlijn(1).
</translation>
    </message>
    <message>
        <source>onbekend argument &apos;%1&apos; (zie zwierlijn --help)</source>
        <translation>unknown argument &apos;%1&apos; (see zwierlijn --help)</translation>
    </message>
    <message>
        <source>de optie &apos;%1&apos; van Qt mist haar waarde (zie zwierlijn --help)</source>
        <translation>Qt&apos;s option &apos;%1&apos; is missing its value (see zwierlijn --help)</translation>
    </message>
    <message>
        <source>er kan maar een bestand tegelijk worden geopend (zie zwierlijn --help)</source>
        <translation>only one file can be opened at a time (see zwierlijn --help)</translation>
    </message>
</context>
</TS>
